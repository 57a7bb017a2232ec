/*
 * Compares folded names first and lets the raw bytes decide only between names that fold alike.
 */
#include "ReferenceOrder.h"

#include <fs/Wildcard.h>

int CompareNames(std::string_view a, std::string_view b) {
    const int folded = FoldedName(a).compare(FoldedName(b));
    if (folded != 0)
        return folded < 0 ? -1 : 1;
    const int bytes = a.compare(b);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
