#pragma once
// The name order as one comparison: by folded name (FoldedName in
// fs/Wildcard.h), ties broken by the bytes. What the list's own sorting is
// checked against.

#include <string_view>

// Negative, zero or positive like strcmp.
int CompareNames(std::string_view a, std::string_view b);
