#pragma once
// What a file list shows, as the names on disk, in its order.

#include <string>
#include <vector>

class TFileListBox;

std::vector<std::string> ItemsOf(const TFileListBox& list);
