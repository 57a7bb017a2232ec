// The canvas interface and the recording canvas that tests draw on.

#include <RecordingCanvas.h>
#include <graphics/PainterCanvas.h>

#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

// An interface only: a canvas that lacks an operation does not compile, so
// none can drop a drawing it does not know.
TEST(TCanvas, IsAnInterfaceThatEveryCanvasProvidesWhole) {
    // A pure virtual added to TCanvas turns every canvas class that does not override it abstract,
    // so the last two assertions stop the build until both classes implement it.
    static_assert(std::is_abstract_v<TCanvas>);
    static_assert(std::has_virtual_destructor_v<TCanvas>);
    static_assert(!std::is_copy_constructible_v<TCanvas> && !std::is_copy_assignable_v<TCanvas>);
    static_assert(!std::is_abstract_v<TPainterCanvas>);
    static_assert(!std::is_abstract_v<TRecordingCanvas>);
}

TEST(TRecordingCanvas, KeepsEveryOperationInOrder) {
    TRecordingCanvas source;
    // These four numbers are the clip, which ClipRect() hands back unchanged below. The source
    // canvas has no drawing of its own and serves only as an identity for CopyRect.
    TRecordingCanvas canvas({1, 2, 3, 4});
    const TFont font{QStringLiteral("Times New Roman"), -24, clMaroon, true, true};
    canvas.SetBrushColor(0x123456);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenWidth(0);
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.SetFont(font);
    canvas.FillRect({0, 0, 10, 20});
    canvas.Ellipse(1, 2, 3, 4);
    canvas.CopyRect({5, 6, 7, 8}, source, {9, 10, 11, 12});
    EXPECT_EQ(canvas.ClipRect(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(canvas.Image(), nullptr);

    // Vector equality checks the count, the order and every argument. CopyRect is compared by the
    // address of its source, so the entry must hold &source itself.
    const std::vector<TCanvasOperation> expected{
        CanvasOp::BrushColor{0x123456},
        CanvasOp::BrushStyle{TBrushStyle::bsClear},
        CanvasOp::PenWidth{0},
        CanvasOp::PenStyle{TPenStyle::psClear},
        CanvasOp::Font{font},
        CanvasOp::FillRect{{0, 0, 10, 20}},
        CanvasOp::Ellipse{{1, 2, 3, 4}},
        CanvasOp::CopyRect{{5, 6, 7, 8}, &source, {9, 10, 11, 12}},
    };
    EXPECT_EQ(canvas.Operations(), expected) << "reading the clip records nothing";

    canvas.Clear();
    EXPECT_TRUE(canvas.Operations().empty());
}

TEST(TRecordingCanvas, OperationsPrintReadably) {
    // Colours print in hexadecimal with at least six digits, and with eight when the high byte is
    // set, as in clBtnFace. A null source canvas prints as 0.
    const struct {
        TCanvasOperation op;
        const char* printed;
    } rows[] = {
        {CanvasOp::BrushColor{0x8B8B8B}, "BrushColor(0x8B8B8B)"},
        {CanvasOp::BrushColor{clBtnFace}, "BrushColor(0x8000000F)"},
        {CanvasOp::BrushStyle{TBrushStyle::bsClear}, "BrushStyle(bsClear)"},
        {CanvasOp::PenWidth{0}, "PenWidth(0)"},
        {CanvasOp::PenStyle{TPenStyle::psClear}, "PenStyle(psClear)"},
        {CanvasOp::Font{TFont{QStringLiteral("Times New Roman"), -24, clMaroon, true, true}},
         "Font(\"Times New Roman\", -24, 0x000080, bold, italic)"},
        {CanvasOp::FillRect{{0, 0, 434, 324}}, "FillRect(0, 0, 434, 324)"},
        {CanvasOp::Ellipse{{70, 70, 74, 74}}, "Ellipse(70, 70, 74, 74)"},
        {CanvasOp::CopyRect{{1, 2, 3, 4}, nullptr, {5, 6, 7, 8}},
         "CopyRect(1, 2, 3, 4 <- canvas 0 (5, 6, 7, 8))"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        // The 42 after each operation shows that printing leaves the stream as it was: if the
        // hexadecimal mode of a colour stayed on, it would come out as 2a.
        out << row.op << ' ' << 42;
        EXPECT_EQ(out.str(), std::string(row.printed) + " 42");
    }
}
