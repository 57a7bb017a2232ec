// The canvas interface and the recording canvas that tests draw on.

#include <RecordingCanvas.h>
#include <core/Exception.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// A canvas that provides nothing of its own.
class BareCanvas : public TCanvas {};

} // namespace

TEST(TCanvas, OperationsACanvasDoesNotProvideFailNamingThemselves) {
    BareCanvas bare;
    TRecordingCanvas other;
    const struct {
        const char* name;
        std::function<void()> call;
    } rows[] = {
        {"SetBrushColor", [&] { bare.SetBrushColor(clBlack); }},
        {"SetBrushStyle", [&] { bare.SetBrushStyle(TBrushStyle::bsClear); }},
        {"SetPenWidth", [&] { bare.SetPenWidth(0); }},
        {"SetPenStyle", [&] { bare.SetPenStyle(TPenStyle::psClear); }},
        {"SetFont", [&] { bare.SetFont(TFont{}); }},
        {"FillRect",
         [&] {
             bare.FillRect({0, 0, 1, 1});
         }},
        {"Ellipse", [&] { bare.Ellipse(0, 0, 1, 1); }},
        {"CopyRect",
         [&] {
             bare.CopyRect({0, 0, 1, 1}, other, {0, 0, 1, 1});
         }},
        {"ClipRect", [&] { (void)bare.ClipRect(); }},
    };
    for (const auto& row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.name << " did not fail";
        } catch (const Exception& failure) {
            EXPECT_TRUE(failure.Message().endsWith(QLatin1String(row.name)))
                << failure.Message().toStdString();
        }
    }
    EXPECT_EQ(bare.Image(), nullptr);
}

TEST(TRecordingCanvas, KeepsEveryOperationInOrder) {
    TRecordingCanvas source;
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
        out << row.op << ' ' << 42;
        EXPECT_EQ(out.str(), std::string(row.printed) + " 42");
    }
}
