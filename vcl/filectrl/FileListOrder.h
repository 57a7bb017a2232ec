#pragma once
// Sorting names into the file list's order: by folded name (FoldedName in
// fs/Wildcard.h), ties broken by the bytes. Each name is folded once up front instead of at every
// comparison, which keeps a folder of 100,000 names quick to sort.

#include <string_view>
#include <vector>

void SortNames(std::vector<std::string_view>& names);
