#pragma once
// Hostile file names and masks, drawn from a seed: wildcards and brackets
// inside names, backslashes, spaces, newlines, leading dots and dashes,
// letters whose case folds outside ASCII, invalid UTF-8, names of exactly
// 255 bytes; masks made from the folder's own names (so that they match
// something), typed masks, and masks reaching out with "/" or "..".

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class RandomNames {
public:
    explicit RandomNames(std::uint64_t seed) : engine_(seed) {}

    std::mt19937_64& Engine() { return engine_; }
    // 0 .. bound - 1.
    int Below(int bound);
    bool Percent(int chance) { return Below(100) < chance; }
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // An entry name: never empty, ".", ".." or holding "/" or NUL.
    std::string Name();
    // `name` differing only in case or only in invalid bytes; empty when it
    // has nothing to change.
    std::string Variant(const std::string& name);
    // A mask for the file list or the search, often made from one of `names`.
    std::string Mask(const std::vector<std::string>& names);
    // A mask a user can type into the prompt: printable characters only,
    // within the prompt's 255 UTF-16 units.
    std::string TypedMask(const std::vector<std::string>& names);
    // `pieces` pieces in a row, none for the empty text: for the matcher alone.
    std::string Text(int pieces);

private:
    std::string Piece();
    std::string Extension();
    std::string MaskFromName(const std::string& name);
    std::string WildMask();

    std::mt19937_64 engine_;
};
