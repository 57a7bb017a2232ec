/*
 * Decides from environment values which platforms Qt should try and whether they have a display to
 * open on; only ChooseDisplayPlatform reads or changes the environment itself.
 */
#include "DisplayPlatform.h"

#include <cstdlib>
#include <string_view>

namespace {

// An empty variable counts the same as an unset one.
bool IsSet(const char* value) {
    return value && *value;
}

} // namespace

std::optional<std::string> DisplayPlatformFor(const char* userPlatform, const char* display) {
    if (IsSet(userPlatform) || !IsSet(display))
        return std::nullopt;
    return "xcb;wayland";
}

void ChooseDisplayPlatform() {
    if (const auto platform =
            DisplayPlatformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")))
        ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

bool HasDisplayFor(const char* userPlatform, const char* display, const char* waylandDisplay) {
    if (IsSet(display) || IsSet(waylandDisplay))
        return true;
    if (!IsSet(userPlatform))
        return false;
    // A list of platforms, tried in turn: one that needs no display will do.
    std::string_view platforms(userPlatform);
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view platform = platforms.substr(0, end);
        // Empty entries are skipped, and the prefix test also covers names such as wayland-egl:
        // "xcb;wayland-egl" ends in false, "xcb;offscreen" in true.
        if (!platform.empty() && platform != "xcb" && !platform.starts_with("wayland"))
            return true;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return false;
}
