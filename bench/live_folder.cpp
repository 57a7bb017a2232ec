// The file list following its folder while another thread changes it: how
// long a change on disk takes to show in a list of 100,000 files, and what a
// storm of 100,000 creations, then as many removals, costs the window: its
// longest frame (the longest time the event loop did not turn) and the time
// until the list is exact again.

#include <filectrl/FileListBox.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kFileCount = 100'000;

std::string MakeFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
    if (!mkdtemp(path.data()))
        std::abort();
    return path;
}

std::string NameOf(int index) {
    return "file" + std::to_string(1'000'000 + index) + ".~pa";
}

void Create(const std::string& folder, int from, int to) {
    for (int index = from; index < to; ++index)
        ::close(::open((folder + "/" + NameOf(index)).c_str(), O_WRONLY | O_CREAT, 0644));
}

// Runs the event loop until `done` holds; returns the longest time, in
// milliseconds, between two turns of a timer due every millisecond.
double LongestFrameUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    tick.start();
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

void BM_ChangeShows(benchmark::State& state) {
    const std::string folder = MakeFolder();
    Create(folder, 0, kFileCount);
    TFileListBox list;
    list.SetMask(QStringLiteral("*.~??"));
    list.SetDirectory(folder);
    int next = kFileCount;
    for (auto _ : state) {
        const int before = list.Count();
        const auto start = std::chrono::steady_clock::now();
        Create(folder, next, next + 1);
        ++next;
        LongestFrameUntil([&] { return list.Count() == before + 1; });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(folder);
}

void BM_Storm(benchmark::State& state) {
    for (auto _ : state) {
        const std::string folder = MakeFolder();
        TFileListBox list;
        list.SetMask(QStringLiteral("*.~??"));
        list.SetDirectory(folder);
        const auto start = std::chrono::steady_clock::now();
        std::atomic<bool> created = false;
        std::thread creating([&] {
            Create(folder, 0, kFileCount);
            created = true;
        });
        const double creationFrame =
            LongestFrameUntil([&] { return created && list.Count() == kFileCount; });
        creating.join();
        std::atomic<bool> removed = false;
        std::thread removing([&] {
            for (int index = 0; index < kFileCount; ++index)
                ::unlink((folder + "/" + NameOf(index)).c_str());
            removed = true;
        });
        const double removalFrame = LongestFrameUntil([&] { return removed && list.Count() == 0; });
        removing.join();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["longest_frame_ms"] = std::max(creationFrame, removalFrame);
        std::filesystem::remove_all(folder);
    }
}

} // namespace

BENCHMARK(BM_ChangeShows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Storm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
