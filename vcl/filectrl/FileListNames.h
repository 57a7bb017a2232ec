#pragma once
// The names a file list shows, packed into one byte buffer with the end of
// each name, so that a folder of 100,000 files costs two allocations rather
// than 100,000 strings. Names are the bytes on disk.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TFileListNames {
public:
    void Append(std::string_view name);
    void Reserve(std::size_t count, std::size_t bytes);

    std::size_t Size() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }
    // Valid until the next Append.
    std::string_view operator[](std::size_t index) const;

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};
