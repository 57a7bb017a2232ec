#pragma once
// File names and paths as the bytes on disk. Linux names need not be valid
// UTF-8, and a decoded QString can name a different file, so names travel as
// bytes from listing to deletion; the decoding is for display only.

#include <QString>

#include <string>
#include <string_view>

using RawName = std::string;

// For display: UTF-8 decoded, each invalid byte shown as U+FFFD.
QString DisplayName(std::string_view name);

// A display string back to bytes (UTF-8). Only for names the user typed.
RawName ToRawName(const QString& text);

// For a message that must keep to one line: the bytes as they are, but each
// control character (below 0x20, and 0x7f) written as an escape: "\n", "\t",
// "\r", "\\" for a backslash, "\xHH" for the others.
RawName OneLineName(std::string_view name);
// folder + "/" + name, with no "/" added when the folder already ends in one;
// an empty folder gives the bare name, never a path at the root.
RawName JoinPath(std::string_view folder, std::string_view name);

// The folder above an absolute, canonical path: "/a/b" gives "/a", "/a" and
// "/" give "/".
RawName ParentFolder(std::string_view path);

// A name that can stand for one entry of a folder: not empty, not "." or "..",
// no "/" and no NUL.
bool IsPlainEntryName(std::string_view name);
