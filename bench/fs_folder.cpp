// Reading a folder of 100,000 entries, and cleaning 10,000 files the way the
// search-driven cleaning does (one search, one check and one unlink per
// file); compare the latter with `find <folder> -type f -delete` on the
// same number of files.

#include <FolderEntries.h>
#include <fs/DeleteFile.h>
#include <fs/DirectorySearch.h>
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

void BM_SearchAndDeleteEveryMatch(benchmark::State& state) {
    const ScratchFolder scratch;
    const TFolder folder = TFolder::Open(scratch.Path());
    for (auto _ : state) {
        state.PauseTiming();
        scratch.Fill(static_cast<int>(state.range(0)), ".~pa");
        state.ResumeTiming();
        TSearchRec search;
        for (int result = FindFirst(folder, TNamePattern::Mask("*.~??"), faAnyFile, search);
             result == 0; result = FindNext(search))
            DeleteEntry(folder, search.Name);
        FindClose(search);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchAndDeleteEveryMatch)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
