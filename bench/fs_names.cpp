// Matching and ordering names: the adversarial mask must stay in the
// microseconds, and a folder of 100,000 names must sort quickly.

#include <ReferenceOrder.h>
#include <fs/Wildcard.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The name has no b, so the match must fail, but only after the seven stars have had 255 letters
// to share out. A matcher that tried every split would take time growing steeply with each star.
void BM_MatchManyStarsAgainstLongName(benchmark::State& state) {
    const TWildcard wildcard("a*a*a*a*a*a*a*b");
    const std::string name(255, 'a');
    for (auto _ : state)
        benchmark::DoNotOptimize(wildcard.Matches(name));
}
BENCHMARK(BM_MatchManyStarsAgainstLongName);

void BM_MatchBackupMask(benchmark::State& state) {
    const TWildcard wildcard("*.~??");
    const std::string name = "ProjectMainUnit.~pas";
    for (auto _ : state)
        benchmark::DoNotOptimize(wildcard.Matches(name));
}
BENCHMARK(BM_MatchBackupMask);

// The bytes are UTF-8: the mask holds capital É, the name small é, so the two agree only when case
// is folded beyond ASCII.
void BM_MatchNonAsciiName(benchmark::State& state) {
    const TWildcard wildcard("*\xC3\x89T\xC3\x89*.*");
    const std::string name = "r\xC3\xA9sum\xC3\xA9 de l'\xC3\xA9t\xC3\xA9 2024.odt";
    for (auto _ : state)
        benchmark::DoNotOptimize(wildcard.Matches(name));
}
BENCHMARK(BM_MatchNonAsciiName);

void BM_SortNamesWithCompareNames(benchmark::State& state) {
    std::vector<std::string> names;
    // Distinct numbers in shuffled order, with the capital alternating: report_0, Report_7919,
    // report_15838.
    for (int i = 0; i < state.range(0); ++i)
        names.push_back((i % 2 ? "Report_" : "report_") + std::to_string((i * 7919) % 100000) +
                        ".txt");
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a fresh unsorted copy; its cost is part
        // of the time.
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return CompareNames(a, b) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortNamesWithCompareNames)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
