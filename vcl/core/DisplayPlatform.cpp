#include "DisplayPlatform.h"

#include <cstdlib>

namespace {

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
