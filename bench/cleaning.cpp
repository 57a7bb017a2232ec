// Cleaning 10,000 and 100,000 matching files, from the confirmation to the end, through
// the real window, side by side with `find DIR -maxdepth 1 -iname PATTERN
// -delete` on an identical folder.

#include <app/Cleaning.h>
#include <app/MainF.h>

#include <filectrl/FileListBox.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string MakeFolder(int files, const char* extension, bool withOthers = true) {
    std::string path = (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
    if (!mkdtemp(path.data()))
        std::abort();
    char name[64];
    for (int index = 0; index < files; ++index) {
        std::snprintf(name, sizeof name, "/file%06d.%s", index, extension);
        const int fd = ::open((path + name).c_str(), O_WRONLY | O_CREAT, 0644);
        ::close(fd);
    }
    // Files the cleaning must leave alone.
    for (int index = 0; withOthers && index < 100; ++index) {
        std::snprintf(name, sizeof name, "/keep%03d.pas", index);
        ::close(::open((path + name).c_str(), O_WRONLY | O_CREAT, 0644));
    }
    return path;
}

void CleanThroughTheWindow(benchmark::State& state, const QString& mask, bool withOthers) {
    const auto fileCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = MakeFolder(fileCount, "~pa", withOthers);
        if (::chdir(folder.c_str()) != 0)
            std::abort();
        {
            TForm1 window;
            window.FileListBox->SetMask(mask);
            // The press fixes the target before the user is asked: the
            // time that counts runs from the answer.
            const TCleaningTarget target = FixCleaningTarget(*window.FileListBox);
            state.ResumeTiming();
            CleanShownFolder(
                *window.FileListBox, target,
                [](std::int64_t deleted) { return QString::number(deleted); },
                QStringLiteral("&Stop"));
            state.PauseTiming();
            if (window.FileListBox->Count() != 0)
                state.SkipWithError("files left in the list");
        }
        ::chdir("/");
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

// The directory search's way: every entry matching the mask.
void BM_CleanMatchingEntries(benchmark::State& state) {
    CleanThroughTheWindow(state, QStringLiteral("*.~??"), true);
}

// The list's way, "*.*" with no selection: every listed file, in order.
void BM_CleanAllListedFiles(benchmark::State& state) {
    CleanThroughTheWindow(state, QStringLiteral("*.*"), false);
}

void BM_FindDelete(benchmark::State& state) {
    const auto fileCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = MakeFolder(fileCount, "~pa");
        state.ResumeTiming();
        const pid_t child = ::fork();
        if (child == 0) {
            execlp("find", "find", folder.c_str(), "-maxdepth", "1", "-iname", "*.~??", "-delete",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

} // namespace

// Each size side by side: the window's two ways, then find.
BENCHMARK(BM_CleanMatchingEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Arg(10'000)
    ->Arg(100'000);
BENCHMARK(BM_CleanAllListedFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Arg(10'000)
    ->Arg(100'000);
BENCHMARK(BM_FindDelete)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(10'000)->Arg(100'000);
