// Reading a folder of 100,000 entries, and cleaning 10,000 files the way the
// cleaning does (one reading to fix the target, then one check and one
// unlink per file); compare the latter with `find <folder> -type f -delete`
// on the same number of files.

#include <FolderEntries.h>
#include <cleaning/CleanTarget.h>
#include <fs/DeleteFile.h>
#include <fs/Folder.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    void Fill(int count, const char* suffix) const {
        for (int i = 0; i < count; ++i) {
            const std::string path = path_ + "/file" + std::to_string(i) + suffix;
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    }

private:
    std::string path_;
};

void BM_ReadEntries(benchmark::State& state) {
    const ScratchFolder scratch;
    scratch.Fill(static_cast<int>(state.range(0)), ".txt");
    const TFolder folder = TFolder::Open(scratch.Path());
    std::vector<TDirEntry> entries;
    for (auto _ : state) {
        ReadEntries(folder, entries);
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEntries)->Arg(100000)->Unit(benchmark::kMillisecond);

// Deletes without a word.
class TQuietCleaning : public TCleaningListener {
public:
    void Deleted(std::string_view /*name*/) override {}
    void Refused(std::string_view /*name*/, const EInOutError& /*failure*/) override {}
    bool StopAsked() override { return false; }
};

void BM_FixAndCleanEveryMatch(benchmark::State& state) {
    const ScratchFolder scratch;
    const TFolder folder = TFolder::Open(scratch.Path());
    TQuietCleaning quiet;
    for (auto _ : state) {
        state.PauseTiming();
        scratch.Fill(static_cast<int>(state.range(0)), ".~pa");
        state.ResumeTiming();
        const TCleaningTarget target = TCleaningTarget::Matching(
            folder, QStringLiteral("*.~??"), nullptr, TCleaningTarget::TFolders::Kept);
        CleanTarget(target, quiet);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixAndCleanEveryMatch)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
