// Reading a folder of 100,000 files into the file list, sorting 100,000
// names, and painting the shown list; with the heap the list keeps.

#include <filectrl/FileListBox.h>
#include <listing/NameOrder.h>

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int kFileCount = 100'000;

// Names of mixed case and length, one in ten ending in ".~pa".
std::vector<std::string> MakeNames(int count) {
    // The fixed seed gives the same names on every run, so timings of different runs compare the
    // same work.
    std::mt19937 random(42);
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-0123456789";
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        std::string name;
        // From 4 to 23 random characters, before the number is added.
        const int length = 4 + static_cast<int>(random() % 20);
        // sizeof counts the closing zero of the array; the - 1 keeps it out of the names.
        for (int i = 0; i < length; ++i)
            name += letters[random() % (sizeof letters - 1)];
        // The index keeps names distinct even when their random parts agree, as no digit can
        // follow it before the dot. Indexes 0, 10, 20 and so on get ".~pa": 10,000 names out of
        // 100,000.
        name += std::to_string(index) + (index % 10 == 0 ? ".~pa" : ".pas");
        names.push_back(std::move(name));
    }
    return names;
}

// Owns a folder on disk for as long as the object lives. Do not copy it: the first copy destroyed
// would remove the folder under the other.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp writes the folder's real name over the X's, in path_ itself.
        path_ = (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
        if (!mkdtemp(path_.data()))
            std::abort();
        for (const std::string& name : MakeNames(kFileCount))
            ::close(::open((path_ + "/" + name).c_str(), O_WRONLY | O_CREAT, 0644));
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Made at the first call and removed at exit, so the cost of creating 100,000 files is paid once.
// The benchmarks share it and must leave its files as they are.
const BenchFolder& SharedFolder() {
    static const BenchFolder folder;
    return folder;
}

// Heap bytes in use: what the list keeps once its temporaries are freed.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

void ReadFolder(benchmark::State& state, const QString& mask) {
    TFileListBox list;
    list.SetMask(mask);
    // Fetched before the heap is read, since the first call creates the folder and would otherwise
    // count as memory kept by the list.
    const std::string& folder = SharedFolder().Path();
    const double before = HeapMegabytes();
    list.SetDirectory(folder);
    state.counters["kept_MB"] = HeapMegabytes() - before;
    for (auto _ : state) {
        list.Update();
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["items"] = list.Count();
    // Counts the files in the folder, not those listed, so the rates of masks that keep all or a
    // tenth of them can be compared.
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

void BM_ReadEveryFile(benchmark::State& state) {
    ReadFolder(state, QStringLiteral("*.*"));
}

void BM_ReadOneInTen(benchmark::State& state) {
    ReadFolder(state, QStringLiteral("*.~??"));
}

// The ".~pa" names fit both patterns, the others only the second.
void BM_ReadTwoPatterns(benchmark::State& state) {
    ReadFolder(state, QStringLiteral("*.~??;*.*"));
}

void BM_NameOrder(benchmark::State& state) {
    const std::vector<std::string> names = MakeNames(kFileCount);
    for (auto _ : state) {
        // Packing is inside the timed loop, so this figure covers appending the names as well as
        // ordering them. The numbered case below packs once, outside its loop, and times the
        // ordering alone.
        TPackedNames packed;
        for (const std::string& name : names)
            packed.Append(name);
        std::vector<std::uint32_t> order = NameOrder(packed);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

// Names that share a long start, as numbered backups do.
void BM_NameOrderNumbered(benchmark::State& state) {
    TPackedNames packed;
    // 7919 shares no factor with 100,000, so the remainders are all different and come out
    // shuffled: index 100,000 gives "file1000000.~pa", 99,999 gives "file1092081.~pa". Adding
    // 1,000,000 keeps the numbers at seven digits. The largest product, 791,900,000, still fits an
    // int.
    for (int index = kFileCount; index > 0; --index)
        packed.Append("file" + std::to_string(1'000'000 + index * 7919 % kFileCount) + ".~pa");
    for (auto _ : state) {
        std::vector<std::uint32_t> order = NameOrder(packed);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

// Laying out the rows of a shown list of 100,000 files, as showing the
// window does.
void BM_LayOutShownList(benchmark::State& state) {
    TFileListBox list;
    list.SetShowGlyphs(true);
    list.SetItemHeight(16);
    list.SetDirectory(SharedFolder().Path());
    list.resize(185, 153);
    list.show();
    // Lets the work of the first showing finish before the loop, which then times repeated layouts
    // only.
    QApplication::processEvents();
    for (auto _ : state)
        list.doItemsLayout();
    state.counters["items"] = list.Count();
}

// The same, the first time: a list just read, shown.
void BM_ShowReadList(benchmark::State& state) {
    for (auto _ : state) {
        // Creating, filling and destroying the list stay off the clock; show() alone is timed. No
        // events are processed here, so what Qt leaves for the event loop is not counted.
        state.PauseTiming();
        auto list = std::make_unique<TFileListBox>();
        list->SetShowGlyphs(true);
        list->SetItemHeight(16);
        list->SetDirectory(SharedFolder().Path());
        list->resize(185, 153);
        state.ResumeTiming();
        list->show();
        state.PauseTiming();
        list.reset();
        // The timer must be running again when the iteration ends, as the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
}

void BM_PaintShownList(benchmark::State& state) {
    TFileListBox list;
    list.SetShowGlyphs(true);
    list.SetDirectory(SharedFolder().Path());
    list.resize(185, 153);
    list.show();
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        // A step of 997 rows moves well past what 153 pixels can show, so each repaint draws other
        // rows. The remainder wraps the row round: the 100th is 99,700, the 101st is 697.
        row = (row + 997) % kFileCount;
        list.scrollTo(list.model()->index(row, 0));
        // repaint() draws at once, where update() would only queue the drawing and leave it out of
        // the timing.
        list.viewport()->repaint();
    }
}

} // namespace

BENCHMARK(BM_ReadEveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOneInTen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTwoPatterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameOrderNumbered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutShownList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowReadList)->Unit(benchmark::kMillisecond);
// In microseconds, because an iteration draws one screenful and not the whole folder.
BENCHMARK(BM_PaintShownList)->Unit(benchmark::kMicrosecond);
