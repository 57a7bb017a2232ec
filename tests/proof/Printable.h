#pragma once
// Names in failure messages: the bytes with C escapes for anything that is
// not printable ASCII, so that a newline or an invalid byte shows.

#include <string>
#include <string_view>

std::string Printable(std::string_view bytes);
