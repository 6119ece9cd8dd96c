// POSIX: what may sit at a path besides a file, and must neither load nor
// keep the reader waiting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "TestFolder.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// Loads path on another thread; a load that has not returned after a few
// seconds counts as hanging, and a writer is sent to free it.
LoadOutcome LoadWithoutHanging(const std::string& path, ConfigImage& image) {
    auto load = std::async(std::launch::async, [&] { return LoadConfiguration(path, image); });
    if (load.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return load.get();
    ADD_FAILURE() << "the load of " << path << " hangs";
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    load.wait();
    if (writer >= 0) ::close(writer);
    return load.get();
}

// A FIFO would block an open until a writer comes; a device reads forever
// or nothing.
TEST(ConfigReader, DevicesAndFifosAreNoConfigurationFile) {
    TestFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.xml").c_str(), 0600), 0);
    fs::create_symlink("fifo.xml", folder.Path("link-to-fifo.xml"));
    const std::string paths[] = {"/dev/null", "/dev/zero", folder.Path("fifo.xml"), folder.Path("link-to-fifo.xml")};
    ConfigImage untouched;
    untouched.Configuration.fill(0xA5);
    for (const std::string& path : paths) {
        ConfigImage image = untouched;
        EXPECT_EQ(LoadWithoutHanging(path, image), LoadOutcome::CannotLoadFile) << path;
        EXPECT_EQ(image, untouched) << path;
    }
}

}  // namespace
}  // namespace velkor
