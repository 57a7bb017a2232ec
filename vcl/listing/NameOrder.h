#pragma once
// The name order, in which the file list, the tree and a folder's reading
// show names: by folded name (FoldedName in fs/Wildcard.h), ties broken by
// the bytes.
//
// A folder of 65,536 names or more is sorted by two threads.
//
// An ASCII name is compared as it is, its capitals lowered on the fly; only
// a name beyond ASCII is folded, once, before the sort. So sorting a folder
// of 100,000 names allocates nothing per name.

#include "PackedNames.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The indices of `names` in that order.
std::vector<std::uint32_t> NameOrder(const TPackedNames& names);

// Puts a few names in that order.
void SortNames(std::vector<std::string_view>& names);

// Whether `a` comes before `b` in that order: for placing one name among
// names already in order.
bool SortsBefore(std::string_view a, std::string_view b);
