// Windows: what opens by name besides a file (devices, a named pipe), and
// must neither load nor keep the reader waiting.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <string>

#include "file/ConfigFile.h"

namespace velkor {
namespace {

TEST(ConfigReader, DevicesAndPipesAreNoConfigurationFile) {
    const std::wstring pipeName = L"\\\\.\\pipe\\velkor-test-" + std::to_wstring(::GetCurrentProcessId());
    // A pipe whose server waits for a client, as a hostile program could
    // offer one: it opens as a file does, and would never end a read.
    const HANDLE pipe = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0,
                                           0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const std::string paths[] = {"NUL", "CON", "COM1", std::string(pipeName.begin(), pipeName.end())};
    ConfigImage untouched;
    untouched.Configuration.fill(0xA5);
    for (const std::string& path : paths) {
        ConfigImage image = untouched;
        auto load = std::async(std::launch::async, [&] { return LoadConfiguration(path, image); });
        if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ::CloseHandle(pipe);  // frees a reader stuck on the pipe
            FAIL() << "the load of " << path << " hangs";
        }
        EXPECT_EQ(load.get(), LoadOutcome::CannotLoadFile) << path;
        EXPECT_EQ(image, untouched) << path;
    }
    ::CloseHandle(pipe);
}

}  // namespace
}  // namespace velkor
