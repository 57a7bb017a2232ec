/*
 * Supplies the two pictures and the two tests that choose between them. One test reads only the
 * name's last four bytes, the other asks the file system, so callers do well to try the name
 * first.
 */
#include "FileListGlyphs.h"

#include <array>
#include <cctype>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A window with a title bar: what a program looks like.
// clang-format off
const char* const programXpm[] = {
    "16 16 5 1",
    "  c None",
    ". c #000000",
    "b c #000080",
    "w c #FFFFFF",
    "s c #A0A0A0",
    "                ",
    "                ",
    " .............. ",
    " .bbbbbbbbbbbb. ",
    " .bbbbbbbbbwwb. ",
    " .............. ",
    " .wwwwwwwwwwww. ",
    " .wsssswwwwwww. ",
    " .wwwwwwwwwwww. ",
    " .wssssssswwww. ",
    " .wwwwwwwwwwww. ",
    " .wsssswwwwwww. ",
    " .wwwwwwwwwwww. ",
    " .............. ",
    "                ",
    "                ",
};
// clang-format on

// A written page with a folded corner: any other file.
// clang-format off
const char* const fileXpm[] = {
    "16 16 4 1",
    "  c None",
    ". c #000000",
    "+ c #FFFFFF",
    "- c #808080",
    "                ",
    "  ........      ",
    "  .++++++..     ",
    "  .++++++.+.    ",
    "  .++++++.++.   ",
    "  .++++++.....  ",
    "  .++++++++++.  ",
    "  .+-------++.  ",
    "  .++++++++++.  ",
    "  .+-------++.  ",
    "  .++++++++++.  ",
    "  .+-----++++.  ",
    "  .++++++++++.  ",
    "  .++++++++++.  ",
    "  ............  ",
    "                ",
};
// clang-format on

char Lower(char c) {
    // std::tolower is undefined for negative values other than EOF, which bytes from 0x80 up would
    // be where char is signed.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

QPixmap ProgramGlyph() {
    // Built on the first call rather than at program start, because a QPixmap needs the GUI
    // application to exist; later calls return copies sharing the same pixels.
    static const QPixmap glyph(programXpm);
    return glyph;
}

QPixmap FileGlyph() {
    static const QPixmap glyph(fileXpm);
    return glyph;
}

bool HasProgramExtension(std::string_view name) {
    constexpr std::array<std::string_view, 4> extensions = {".exe", ".com", ".bat", ".pif"};
    // Without this, size() - 4 would wrap around for a short name and substr would throw.
    // "SETUP.EXE" goes on with the tail ".EXE", which matches once lowered.
    if (name.size() < 4)
        return false;
    const std::string_view tail = name.substr(name.size() - 4);
    for (const std::string_view extension : extensions) {
        bool same = true;
        for (std::size_t i = 0; i < 4 && same; ++i)
            same = Lower(tail[i]) == extension[i];
        if (same)
            return true;
    }
    return false;
}

bool HasExecuteBit(int folderFd, std::string_view name) {
    struct stat status {};
    // A string_view need not end in a zero byte, which fstatat requires.
    const std::string terminated(name);
    // Flags of 0 follow links, so a link is judged by its target, and a dangling one fails here
    // and counts as no program.
    if (::fstatat(folderFd, terminated.c_str(), &status, 0) != 0)
        return false;
    // Folders usually carry execute bits too, hence the test for a regular file. Any one of the
    // three bits is enough: mode 0744 passes, 0644 does not.
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}
