#include "FileListNames.h"

void TFileListNames::Append(std::string_view name) {
    bytes_.append(name);
    ends_.push_back(bytes_.size());
}

void TFileListNames::Reserve(std::size_t count, std::size_t bytes) {
    ends_.reserve(count);
    bytes_.reserve(bytes);
}

std::string_view TFileListNames::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
}
