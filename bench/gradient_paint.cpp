// A repaint of the gradient control against a plain block copy of the same
// area from a bitmap, onto the same 32-bit target: the whole control and a
// part of it. The repaint must stay within twice the copy, with no rendering
// and no allocation (counted through operator new).

#include "AllocationCount.h"

#include <gradient/DfGradient.h>
#include <graphics/PainterCanvas.h>

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

class Background : public TDfGradient {
public:
    using TDfGradient::Paint;
    using TDfGradient::TDfGradient;

    int renders = 0;

protected:
    void RebuildBitmap() override {
        ++renders;
        TDfGradient::RebuildBitmap();
    }
};

QRect Area(const benchmark::State& state) {
    return state.range(0) == 0 ? QRect(0, 0, 434, 324) : QRect(100, 80, 120, 60);
}

void BM_Paint(benchmark::State& state) {
    Background control(nullptr);
    control.SetWidth(434);
    control.SetHeight(324);
    control.Gradient()->SetGradientStyle(TGradientStyle::gsRect);
    QImage target(434, 324, QImage::Format_RGB32);
    QPainter painter(&target);
    const QRect area = Area(state);
    TPainterCanvas canvas(painter, {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                          QPalette());
    control.Paint(canvas); // the first read of the bitmap ends its rendering
    const int rendersBefore = control.renders;
    const long allocationsBefore = AllocationCount();
    for (auto _ : state)
        control.Paint(canvas);
    const long allocated = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["renders"] = control.renders - rendersBefore;
    state.SetBytesProcessed(state.iterations() * area.width() * area.height() * 4);
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(1);

void BM_BlockCopy(benchmark::State& state) {
    QImage source(434, 324, QImage::Format_RGB32);
    source.fill(Qt::gray);
    QImage target(434, 324, QImage::Format_RGB32);
    QPainter painter(&target);
    const QRect area = Area(state);
    for (auto _ : state)
        painter.drawImage(area.topLeft(), source, area);
    state.SetBytesProcessed(state.iterations() * area.width() * area.height() * 4);
}
BENCHMARK(BM_BlockCopy)->Arg(0)->Arg(1);

} // namespace
