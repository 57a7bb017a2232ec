#pragma once
// The order of the file list and the tree: by folded name (FoldedName in
// fs/Wildcard.h), ties broken by the bytes.
//
// Most names need no folding to be compared: a name of lower-case ASCII is
// its own key, and one with capitals is compared lowering them on the fly.
// Only a name beyond ASCII is folded, once, before the sort; so sorting a
// folder of 100,000 names allocates nothing per name.

#include "PackedNames.h"

#include <cstdint>
#include <vector>

// The indices of `names` in that order.
std::vector<std::uint32_t> ListOrder(const TPackedNames& names);
