// Reading a configuration file into an image, against wxXmlDocument loading
// the same file and doing nothing with it.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <filesystem>
#include <string>

#include "bench/BenchImages.h"
#include "file/ConfigFile.h"

namespace velkor::bench {
namespace {

// A file the program wrote, of a fully configured image; removed at exit.
class WrittenFile {
public:
    WrittenFile()
        : path_((std::filesystem::temp_directory_path() / ("velkor-bench-" + std::to_string(getpid()) + ".xml")).string()) {
        written_ = SaveConfiguration(ConfiguredImage(ImageVariant::First), path_).saved;
    }
    ~WrittenFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    bool Written() const { return written_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool written_ = false;
};

const WrittenFile& TheFile() {
    static const WrittenFile file;  // after main has initialised wxBase
    return file;
}

void FileReadVelkor(benchmark::State& state) {
    const WrittenFile& file = TheFile();
    if (!file.Written()) return state.SkipWithError("cannot write the file");
    ConfigImage image;
    for (auto _ : state) {
        if (LoadConfiguration(file.Path(), image) != LoadOutcome::Loaded) return state.SkipWithError("the reader failed");
        benchmark::DoNotOptimize(image);
    }
}

void FileReadFloor(benchmark::State& state) {
    const WrittenFile& file = TheFile();
    if (!file.Written()) return state.SkipWithError("cannot write the file");
    const wxString path = wxString::FromUTF8(file.Path());
    for (auto _ : state) {
        wxXmlDocument document;
        if (!document.Load(path)) return state.SkipWithError("wxXmlDocument failed");
        benchmark::DoNotOptimize(document.GetRoot());
    }
}

BENCHMARK(FileReadVelkor)->Name("file_read/velkor")->Unit(benchmark::kMicrosecond);
BENCHMARK(FileReadFloor)->Name("file_read/floor")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
