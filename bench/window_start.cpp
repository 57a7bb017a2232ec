// Building and showing the window in a folder of 100,000 matching files
// beside an empty folder, on the offscreen platform: the part of the
// start-up that is the program's own (bench/start_time.sh times the whole
// process under Xvfb).

#include <app/MainF.h>

#include <filectrl/FileListBox.h>

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string MakeFolder(int files) {
    std::string path = (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
    if (!mkdtemp(path.data()))
        std::abort();
    char name[64];
    for (int index = 0; index < files; ++index) {
        std::snprintf(name, sizeof name, "/file%06d.~pa", index);
        ::close(::open((path + name).c_str(), O_WRONLY | O_CREAT, 0644));
    }
    return path;
}

void ShowWindowIn(benchmark::State& state, int files) {
    const std::string folder = MakeFolder(files);
    if (::chdir(folder.c_str()) != 0)
        std::abort();
    for (auto _ : state) {
        TForm1 window;
        window.show();
        QCoreApplication::processEvents();
        if (window.FileListBox->Count() != files)
            state.SkipWithError("the list is not filled");
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    ::chdir("/");
    std::filesystem::remove_all(folder);
}

void BM_ShowWindowInEmptyFolder(benchmark::State& state) {
    ShowWindowIn(state, 0);
}
void BM_ShowWindowIn100000Files(benchmark::State& state) {
    ShowWindowIn(state, 100'000);
}

} // namespace

BENCHMARK(BM_ShowWindowInEmptyFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowWindowIn100000Files)->Unit(benchmark::kMillisecond);
