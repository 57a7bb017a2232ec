// The display platform asked for: X first wherever an X server is named,
// unless the user named a platform.

#include <core/DisplayPlatform.h>

#include <gtest/gtest.h>

TEST(DisplayPlatform, XFirstWhereAnXServerIsNamedAndTheUserNamedNoPlatform) {
    const struct {
        const char* userPlatform;
        const char* display;
        std::optional<std::string> asked;
    } rows[] = {
        {nullptr, ":0", "xcb;wayland"},   // a Wayland session with Xwayland, or X11
        {"", ":1", "xcb;wayland"},        // an empty choice is no choice
        {nullptr, nullptr, std::nullopt}, // Wayland alone: Qt's own choice
        {nullptr, "", std::nullopt},      {"wayland", ":0", std::nullopt}, // the user's choice wins
        {"xcb", nullptr, std::nullopt},   {"offscreen", ":0", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DisplayPlatformFor(row.userPlatform, row.display), row.asked)
            << (row.userPlatform ? row.userPlatform : "(unset)") << " / "
            << (row.display ? row.display : "(unset)");
    }
}

TEST(DisplayPlatform, AWindowHasADisplayOnlyWhereOneIsNamedOrNoneIsNeeded) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        bool has;
    } rows[] = {
        {nullptr, nullptr, nullptr, false},
        {"", "", "", false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"xcb", nullptr, nullptr, false},
        {"wayland-egl", nullptr, nullptr, false},
        {"xcb;wayland", nullptr, nullptr, false},
        {"offscreen", nullptr, nullptr, true},
        {"xcb;offscreen", nullptr, nullptr, true},
        {"minimal", nullptr, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.platform ? row.platform : "(unset)");
        EXPECT_EQ(HasDisplayFor(row.platform, row.display, row.wayland), row.has);
    }
}
