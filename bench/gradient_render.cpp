// Rendering the window's background (434 × 324, concentric rectangles, line
// size 1, five grey stops) into the gradient control's bitmap, at that size
// and at twice it; what the painters cost without any filling (they must not
// allocate); and one channel step done both ways.

#include "AllocationCount.h"

#include <LongDoubleChannelStep.h>
#include <gradient/ChannelStep.h>
#include <gradient/DfGradient.h>
#include <gradient/GradientPainters.h>

#include <benchmark/benchmark.h>

namespace {

void SetWindowSettings(TGradient& g) {
    g.SetGradientStyle(TGradientStyle::gsRect);
    g.SetLineSize(1);
    g.SetColor1(clGray);
    g.SetColor2(11184810);
    g.SetColor3(clSilver);
    g.SetColor4(14671839);
    g.SetColor5(clWhite);
    g.SetColorCount(4);
    g.SetLineDirection(TDirection::diVertical);
}

class Background : public TDfGradient {
public:
    using TDfGradient::RebuildBitmap;
    using TDfGradient::TDfGradient;
};

// RebuildBitmap as a change of the description runs it: size, fill, gradient.
void BM_RenderWindowBackground(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Background control(nullptr);
    control.SetWidth(434 * scale);
    control.SetHeight(324 * scale);
    SetWindowSettings(*control.Gradient());
    for (auto _ : state) {
        control.RebuildBitmap();
        benchmark::DoNotOptimize(control.Bitmap().Image().constBits());
    }
    state.SetLabel(std::to_string(434 * scale) + " x " + std::to_string(324 * scale));
}
BENCHMARK(BM_RenderWindowBackground)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A canvas that only counts: what the painters themselves cost.
class CountingCanvas : public TCanvas {
public:
    void SetBrushColor(TColor color) override { last = color; }
    void SetBrushStyle(TBrushStyle) override {}
    void SetPenWidth(int) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetFont(const TFont&) override {}
    void SetFontColor(TColor) override {}
    void FillRect(const TRect&) override { ++shapes; }
    void Ellipse(int, int, int, int) override { ++shapes; }
    void DrawText(const QString&, const TRect&, TTextFormat) override {}
    void CopyRect(const TRect&, TCanvas&, const TRect&) override {}
    TRect ClipRect() const override { return {0, 0, 434, 324}; }
    const QImage* Image() override { return nullptr; }
    TColor last = 0;
    long shapes = 0;
};

void BM_PaintersAlone(benchmark::State& state) {
    TGradient gradient;
    SetWindowSettings(gradient);
    CountingCanvas canvas;
    const long allocationsBefore = AllocationCount();
    for (auto _ : state) {
        DrawGradient(canvas, {0, 0, 434, 324}, gradient);
        benchmark::DoNotOptimize(canvas.last);
    }
    const long allocated = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["shapes"] =
        benchmark::Counter(static_cast<double>(canvas.shapes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintersAlone)->Unit(benchmark::kMicrosecond);

template <class Step> void BM_ChannelStep(benchmark::State& state) {
    const Step step(0xAA - 0x80, 40, 1);
    double value = 128;
    for (auto _ : state) {
        value = step.AddTo(value);
        benchmark::DoNotOptimize(value);
        if (value > 255)
            value = 128;
    }
}
BENCHMARK(BM_ChannelStep<TExactChannelStep>);
BENCHMARK(BM_ChannelStep<TLongDoubleChannelStep>);

} // namespace
