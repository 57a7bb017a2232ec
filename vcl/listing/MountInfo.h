#pragma once
// The lines of a mount table in the format of /proc/self/mountinfo, read as
// text alone: nothing here looks at the machine.
//
// "ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPEROPTIONS"

#include <fs/RawName.h>

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct TMountRecord {
    RawName MountPoint;
    // The folder of the file system mounted there: "/" for a whole file
    // system, the bound folder for a bind mount.
    RawName Root;
    dev_t Device = 0; // the mount's MAJ:MIN
    std::string Type;
    RawName Source; // a device path, a share ("//server/share"), or a word ("tmpfs")

    bool operator==(const TMountRecord&) const = default;
};

// One record per line, in the order of the table.
// - Fields are separated by single spaces; the table writes space, tab,
//   newline and backslash inside a field as "\ooo" ("\040" for a space), and
//   those are decoded; a backslash not followed by three octal digits stays.
// - Any number of optional fields may stand before the "-" separator.
// - A line is skipped when it has too few fields, no separator, nothing
//   after it, a device that is not MAJ:MIN in decimal, or a mount point that
//   is not absolute. Empty lines, and a last line without "\n", are fine.
std::vector<TMountRecord> ParseMountInfo(std::string_view text);
