// The gradient description: its starting state, its setters and the one
// listener they notify.

#include <gradient/GradientDescription.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records each notification with the value the listener read at that moment.
class Listener {
public:
    // Replaces whatever OnChange the gradient held. The closure keeps this pointer, so the
    // Listener must stay at one address and outlive every later setter call on the gradient.
    // Without a read function only senders grows and seen stays empty.
    explicit Listener(TGradient& gradient, std::function<long long(const TGradient&)> read = {})
        : gradient_(gradient), read_(std::move(read)) {
        gradient.OnChange = [this](TObject* sender) {
            senders.push_back(sender);
            // Calling an empty std::function throws, so the read is skipped when none was given.
            if (read_)
                seen.push_back(read_(gradient_));
        };
    }
    std::vector<TObject*> senders;
    std::vector<long long> seen;

private:
    TGradient& gradient_;
    std::function<long long(const TGradient&)> read_;
};

// One setting as a setter and getter pair that both speak long long, so a single loop can drive
// enums, integers and colours alike. A setting left out of the table escapes both the notification
// test and the copy test.
struct Setting {
    const char* name;
    std::function<void(TGradient&, long long)> set;
    std::function<long long(const TGradient&)> get;
};

// Every value setting, each written and read as a number.
const std::vector<Setting>& Settings() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The lambdas capture nothing and can be used with any gradient.
    static const std::vector<Setting> settings{
        {"GradientStyle",
         [](TGradient& g, long long v) { g.SetGradientStyle(static_cast<TGradientStyle>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.GradientStyle()); }},
        {"LineSize", [](TGradient& g, long long v) { g.SetLineSize(static_cast<int>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.LineSize()); }},
        {"Color1", [](TGradient& g, long long v) { g.SetColor1(static_cast<TColor>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.Color1()); }},
        {"Color2", [](TGradient& g, long long v) { g.SetColor2(static_cast<TColor>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.Color2()); }},
        {"Color3", [](TGradient& g, long long v) { g.SetColor3(static_cast<TColor>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.Color3()); }},
        {"Color4", [](TGradient& g, long long v) { g.SetColor4(static_cast<TColor>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.Color4()); }},
        {"Color5", [](TGradient& g, long long v) { g.SetColor5(static_cast<TColor>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.Color5()); }},
        {"ColorCount",
         [](TGradient& g, long long v) { g.SetColorCount(static_cast<TColorCount>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.ColorCount()); }},
        {"LineDirection",
         [](TGradient& g, long long v) { g.SetLineDirection(static_cast<TDirection>(v)); },
         [](const TGradient& g) { return static_cast<long long>(g.LineDirection()); }},
    };
    return settings;
}

// Run this before attaching a Listener. The setters notify on change, so the calls here would
// otherwise be counted too.
void SetControlStartingValues(TGradient& g) {
    g.SetGradientStyle(TGradientStyle::gsLine);
    g.SetLineSize(2);
    g.SetColor1(clBlack);
    g.SetColor2(clWhite);
    g.SetColor3(clBlack);
    g.SetColor4(clWhite);
    g.SetColor5(clBlack);
    g.SetColorCount(4);
    g.SetLineDirection(TDirection::diHorizonal);
}

} // namespace

TEST(TGradient, StartsAllZero) {
    TGradient gradient;
    EXPECT_EQ(gradient.GradientStyle(), TGradientStyle::gsLine);
    EXPECT_EQ(gradient.LineSize(), 0);
    EXPECT_EQ(gradient.Color1(), 0u);
    EXPECT_EQ(gradient.Color2(), 0u);
    EXPECT_EQ(gradient.Color3(), 0u);
    EXPECT_EQ(gradient.Color4(), 0u);
    EXPECT_EQ(gradient.Color5(), 0u);
    EXPECT_EQ(gradient.ColorCount(), 0);
    EXPECT_EQ(gradient.LineDirection(), TDirection::diHorizonal);
    // With no listener at the start, values can be set before one is attached without notifying
    // anybody.
    EXPECT_FALSE(gradient.OnChange);
}

TEST(TGradient, EachSetterNotifiesOnceAfterStoring) {
    for (const Setting& setting : Settings()) {
        // A fresh gradient for each setting starts at zero, so writing 1 is a real change and no
        // earlier setting adds to the counts.
        TGradient gradient;
        Listener listener(gradient, setting.get);
        setting.set(gradient, 1);
        EXPECT_EQ(listener.senders, std::vector<TObject*>{&gradient}) << setting.name;
        // The value is read inside the callback: 1 proves the setter stores first and notifies
        // second. In the opposite order the listener would have read the starting 0.
        EXPECT_EQ(listener.seen, std::vector<long long>{1})
            << setting.name << " read in the listener";

        // Writing 1 over 1 must stay silent, so the count is still one.
        setting.set(gradient, 1);
        EXPECT_EQ(listener.senders.size(), 1u) << setting.name << " set to the value it holds";
    }
}

TEST(TGradient, Color2ToWhiteIsReadByTheListener) {
    TGradient gradient;
    Listener listener(gradient, [](const TGradient& g) { return g.Color2(); });
    gradient.SetColor2(0xFFFFFF);
    EXPECT_EQ(listener.senders, std::vector<TObject*>{&gradient});
    EXPECT_EQ(listener.seen, std::vector<long long>{0xFFFFFF});
}

// The setters neither clamp nor reject: a count of 7 and a size of -3 come back unchanged, and a
// system colour constant is kept as it is. With OnChange empty, storing must also work without a
// call to it.
TEST(TGradient, StoresOutOfRangeValuesWithoutListener) {
    TGradient gradient;
    gradient.SetColorCount(7);
    gradient.SetLineSize(-3);
    gradient.SetColor1(clBtnFace);
    EXPECT_EQ(gradient.ColorCount(), 7);
    EXPECT_EQ(gradient.LineSize(), -3);
    EXPECT_EQ(gradient.Color1(), clBtnFace);
}

TEST(TGradient, CopyFromCopiesEverySettingAndNotifiesOnce) {
    TGradient source;
    int sourceNotified = 0;
    // Every value here differs from the target's start, apart from none being shared between the
    // five colours, so a setting that was skipped or swapped shows up in the comparison below.
    source.SetGradientStyle(TGradientStyle::gsEllipse);
    source.SetLineSize(5);
    source.SetColor1(1);
    source.SetColor2(2);
    source.SetColor3(3);
    source.SetColor4(4);
    source.SetColor5(5);
    source.SetColorCount(3);
    source.SetLineDirection(TDirection::diVertical);
    // Attached after the setters, so the counter sees only what CopyFrom causes.
    source.OnChange = [&](TObject*) { ++sourceNotified; };

    TGradient target;
    Listener listener(target);
    target.CopyFrom(source);
    // Nine settings change but one notification arrives, so the copy cannot simply go through the
    // notifying setters.
    EXPECT_EQ(listener.senders, std::vector<TObject*>{&target});
    for (const Setting& setting : Settings())
        EXPECT_EQ(setting.get(target), setting.get(source)) << setting.name;
    EXPECT_EQ(sourceNotified, 0) << "the source's listener is neither copied nor called";

    // Nothing differs now, and it still notifies; the target keeps its listener.
    target.CopyFrom(source);
    EXPECT_EQ(listener.senders.size(), 2u);
    // Copying onto itself is no special case: it notifies a third time, unlike a setter given the
    // value it already holds.
    target.CopyFrom(target);
    EXPECT_EQ(listener.senders.size(), 3u);
    EXPECT_EQ(sourceNotified, 0);
}

// Nine setters run but only eight change something: ColorCount goes from 4 to 4 and stays silent.
// The decimal colours are greys, 11184810 being 0xAAAAAA and 14671839 being 0xDFDFDF.
TEST(TGradient, WindowSettingsOverControlStartNotifyEightTimes) {
    TGradient gradient;
    SetControlStartingValues(gradient);
    Listener listener(gradient);
    gradient.SetGradientStyle(TGradientStyle::gsRect);
    gradient.SetLineSize(1);
    gradient.SetColor1(clGray);
    gradient.SetColor2(11184810);
    gradient.SetColor3(clSilver);
    gradient.SetColor4(14671839);
    gradient.SetColor5(clWhite);
    gradient.SetColorCount(4);
    gradient.SetLineDirection(TDirection::diVertical);
    EXPECT_EQ(listener.senders.size(), 8u);
}
