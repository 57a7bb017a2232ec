/*
 * Turns mount table text into records, line by line. ParseLine() splits a line into fields, then
 * finds the ones it needs by position before the "-" separator and relative to it. Fields are
 * unescaped only after the split, so an escaped space is never taken for a field boundary. A line
 * that fails a check gives no record, and reading goes on with the next.
 */
#include "MountInfo.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sys/sysmacros.h>

namespace {

// Fields separated by single spaces; an empty field stays a field.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        // For the last field `space` is npos, and substr() cuts the oversized count to what is
        // left.
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}

RawName UnescapeOctal(std::string_view field) {
    RawName result;
    result.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Four characters must remain, the backslash included, so that the three digits read lie
        // inside the field.
        if (field[i] == '\\' && field.size() - i >= 4 && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            // "\134" gives 1 << 6 | 3 << 3 | 4 = 64 + 24 + 4 = 92, a backslash.
            result.push_back(static_cast<char>(((field[i + 1] - '0') << 6) |
                                               ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            // Skips the three digits; the loop's own step passes the backslash.
            i += 3;
        } else {
            result.push_back(field[i]);
        }
    }
    return result;
}

std::optional<dev_t> ParseDevice(std::string_view field) {
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    unsigned int major = 0;
    unsigned int minor = 0;
    const char* end = field.data() + field.size();
    const auto majorRead = std::from_chars(field.data(), field.data() + colon, major);
    const auto minorRead = std::from_chars(field.data() + colon + 1, end, minor);
    // from_chars stops at the first non-digit without an error, so the end pointers are checked
    // too: "8:1x" is refused.
    if (majorRead.ec != std::errc() || majorRead.ptr != field.data() + colon ||
        minorRead.ec != std::errc() || minorRead.ptr != end)
        return std::nullopt;
    return makedev(major, minor);
}

std::optional<TMountRecord> ParseLine(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // Fields 0 to 5 are fixed; with the separator, type and source a line needs at least nine.
    constexpr std::size_t firstOptional = 6;
    if (fields.size() < firstOptional + 3)
        return std::nullopt;
    // The search starts past the fixed fields, so a "-" standing in one of them is not taken for
    // the separator.
    const auto separator = std::find(fields.begin() + firstOptional, fields.end(), "-");
    // Without a separator the distance is 0; a line ending in "- ext4" gives 2, which leaves no
    // source to read.
    if (fields.end() - separator < 3)
        return std::nullopt;
    const std::optional<dev_t> device = ParseDevice(fields[2]);
    RawName mountPoint = UnescapeOctal(fields[4]);
    if (!device || mountPoint.empty() || mountPoint.front() != '/')
        return std::nullopt;
    return TMountRecord{std::move(mountPoint), UnescapeOctal(fields[3]), *device,
                        UnescapeOctal(separator[1]), UnescapeOctal(separator[2])};
}

} // namespace

std::vector<TMountRecord> ParseMountInfo(std::string_view text) {
    std::vector<TMountRecord> records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (std::optional<TMountRecord> record = ParseLine(text.substr(start, end - start)))
            records.push_back(std::move(*record));
        // After a last line without "\n" this is text.size() + 1, which ends the loop.
        start = end + 1;
    }
    return records;
}
