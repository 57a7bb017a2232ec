/*
 * Builds a quoted text byte by byte, without decoding UTF-8, so a two-byte é shows as \xC3\xA9.
 */
#include "Printable.h"

#include <cstdio>

std::string Printable(std::string_view bytes) {
    std::string shown = "\"";
    for (const char byte : bytes) {
        // Unsigned, or a byte such as 0xFF could turn negative and print as \xFFFFFFFF.
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            shown += '\\';
            shown += byte;
        } else if (value >= 0x20 && value < 0x7F) {
            shown += byte;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", value);
            shown += escape;
        }
    }
    return shown + "\"";
}
