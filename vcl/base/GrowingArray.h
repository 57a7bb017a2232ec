#pragma once
// An array of plain values that grows at its end by realloc. The C library
// grows a large block in place or by remapping its pages, so growing never
// holds the old and the new copy at once, as a std::vector does while it
// moves its elements: reading a folder of a million names peaks at the size
// of what it keeps. The pages ahead of the end are backed a stretch at a
// time as the values reach them (PageBacking.h), never more than a stretch
// beyond the end.

#include "PageBacking.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <class T> class TGrowingArray {
    static_assert(std::is_trivially_copyable_v<T>, "grown by realloc, moved as bytes");

public:
    TGrowingArray() = default;
    ~TGrowingArray() { std::free(data_); }
    TGrowingArray(TGrowingArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)), backed_(std::exchange(other.backed_, 0)) {}
    TGrowingArray& operator=(TGrowingArray&& other) noexcept {
        if (this != &other) {
            std::free(data_);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
            backed_ = std::exchange(other.backed_, 0);
        }
        return *this;
    }
    TGrowingArray(const TGrowingArray&) = delete;
    TGrowingArray& operator=(const TGrowingArray&) = delete;

    std::size_t Size() const { return size_; }
    const T* Data() const { return data_; }
    T* Data() { return data_; }
    const T& operator[](std::size_t index) const { return data_[index]; }

    void Append(const T* values, std::size_t count) {
        if (size_ + count > capacity_)
            Grow(size_ + count);
        if ((size_ + count) * sizeof(T) > backed_)
            BackAhead((size_ + count) * sizeof(T));
        std::memcpy(data_ + size_, values, count * sizeof(T));
        size_ += count;
    }
    void Append(const T& value) { Append(&value, 1); }

    // Gives back what growing reserved beyond the size.
    void ShrinkToFit() {
        if (capacity_ > size_)
            Resize(size_);
    }

private:
    static constexpr std::size_t kBackingStretch = 256 * 1024;

    void BackAhead(std::size_t neededBytes) {
        const std::size_t to = std::min(capacity_ * sizeof(T), neededBytes + kBackingStretch);
        BackForWriting(reinterpret_cast<char*>(data_) + backed_, to - backed_);
        backed_ = to;
    }
    void Grow(std::size_t needed) {
        std::size_t capacity = capacity_ < 64 ? 64 : capacity_ + capacity_ / 2;
        Resize(capacity < needed ? needed : capacity);
    }
    void Resize(std::size_t capacity) {
        if (capacity == 0) {
            std::free(data_);
            data_ = nullptr;
            capacity_ = 0;
            backed_ = 0;
            return;
        }
        void* grown = std::realloc(data_, capacity * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        data_ = static_cast<T*>(grown);
        capacity_ = capacity;
        // Only what the values fill is sure to be backed in a moved block.
        backed_ = std::min(backed_, size_ * sizeof(T));
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t backed_ = 0; // bytes from data_ on that are backed, or left to fault
};
