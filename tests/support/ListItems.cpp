/*
 * Collects a file list's items by index, first to last, into a vector.
 */
#include "ListItems.h"

#include <filectrl/FileListBox.h>

std::vector<std::string> ItemsOf(const TFileListBox& list) {
    std::vector<std::string> items;
    for (int index = 0; index < list.Count(); ++index)
        items.push_back(list.Item(index));
    return items;
}
