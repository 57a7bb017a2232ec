/*
 * Lays out a tree of shown entries, namesakes beside and above them and targets outside, then
 * changes it by path while something else works on the folder. Paths built with In() go through
 * Current(), so the changes still reach the folder after it was renamed to shown.moved; MoveBack()
 * must run before the shown path names it again. The swaps prepare their replacement under a name
 * from FreshName() and rename it over the entry. The setup reports failed links and folders to the
 * test, while WriteFile() and the swaps drop their errors.
 */
#include "RaceGround.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_EXCL makes this a pure creation: an existing name, even a dangling link, is left as it is and
// the call returns silently.
void WriteFile(const std::string& path, const std::string& content, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, content.data(), content.size());
    ::close(fd);
}

} // namespace

RaceGround::RaceGround(RandomNames& random, int entries) {
    const std::string outside = tree_.Outside();
    WriteFile(outside + "/target", "outside", 0644);
    // What swaps put in an entry's place: never the file an entry already
    // is, or the rename would leave both names.
    WriteFile(outside + "/swapped", "swapped", 0644);
    EXPECT_EQ(::mkdir((outside + "/tree").c_str(), 0755), 0);
    WriteFile(outside + "/tree/leaf.~pa", "leaf", 0644);
    EXPECT_EQ(::mkdir((tree_.Sibling() + "/sub").c_str(), 0755), 0);
    WriteFile(tree_.Sibling() + "/sub/inner.~pa", "inner", 0644);

    for (int index = 0; index < entries; ++index) {
        // Hostile names, but never a dot at the start (the list would not
        // show them) and always the ending the mask asks for.
        std::string name = random.Name();
        // Only the first character matters here, so ".." becomes "x..".
        if (name.front() == '.')
            name.insert(0, "x");
        // The cut keeps the name within 255 bytes: 240, the digits of the index and 4 for the
        // ending. It counts bytes and may split a UTF-8 sequence, which only makes the name more
        // hostile.
        name = name.substr(0, 240) + std::to_string(index) + ".~pa";
        std::string path = tree_.Shown() + "/" + name;
        const int kind = random.Below(100);
        // Stays 0 for a regular file, since WriteFile() returns nothing; the check below covers
        // the links and the pipe.
        int made = 0;
        if (kind < 60) {
            WriteFile(path, name, 0644);
        } else if (kind < 70) {
            made = ::symlink((outside + "/target").c_str(), path.c_str());
        } else if (kind < 78) {
            // Shown as a folder and refused like one: it matches no mask of
            // the races, so that a cleaning runs through every entry.
            name.replace(name.size() - 2, 2, "pb");
            path = tree_.Shown() + "/" + name;
            made = ::symlink((outside + "/tree").c_str(), path.c_str());
        } else if (kind < 86) {
            made = ::link((outside + "/target").c_str(), path.c_str());
        } else if (kind < 92) {
            made = ::symlink((outside + "/gone").c_str(), path.c_str());
        } else {
            made = ::mkfifo(path.c_str(), 0644);
        }
        EXPECT_EQ(made, 0) << name;
        names_.push_back(name);
        // The same name beside and above the folder gives a deletion that resolves to the wrong
        // place a file to hit, and the loss shows in a snapshot of the tree.
        WriteFile(tree_.Sibling() + "/" + name, "sibling", 0644);
        WriteFile(tree_.Root() + "/" + name, "parent", 0644);
    }
    WriteFile(tree_.Shown() + "/.hidden.~pa", "hidden", 0644);
    for (int index = 0; index < 3; ++index) {
        const std::string folder = tree_.Shown() + "/folder" + std::to_string(index) + ".~pb";
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
        WriteFile(folder + "/inside.~pa", "inside", 0644);
    }
}

std::string RaceGround::Current() const {
    return moved_ ? tree_.Root() + "/shown.moved" : tree_.Shown();
}

void RaceGround::MoveAwayAndLinkSibling() {
    if (moved_)
        return;
    if (std::rename(tree_.Shown().c_str(), (tree_.Root() + "/shown.moved").c_str()) != 0)
        return;
    // Set as soon as the rename has worked and before the link is made, so that MoveBack()
    // restores the name even if the link fails.
    moved_ = true;
    EXPECT_EQ(::symlink(tree_.Sibling().c_str(), tree_.Shown().c_str()), 0);
}

void RaceGround::MoveBack() {
    if (!moved_)
        return;
    ::unlink(tree_.Shown().c_str());
    // The link had to go first, because a folder cannot be renamed onto a link. After
    // RemoveFolder() there is nothing left to rename.
    if (!removed_) {
        EXPECT_EQ(std::rename((tree_.Root() + "/shown.moved").c_str(), tree_.Shown().c_str()), 0);
    }
    moved_ = false;
}

// One counter serves all stems, so the number depends on the order of calls: CreateFile(),
// CreateFolder() and CreateReadOnlyFile() on a new ground give new-0.~pa, newfolder-1.~pa and
// readonly-2.~pa, names the deletion race expects literally.
std::string RaceGround::FreshName(const char* stem) {
    return std::string(stem) + "-" + std::to_string(fresh_++) + ".~pa";
}

void RaceGround::SwapFor(const std::string& name, int (*make)(const char*, const char*),
                         const std::string& target) {
    // Made under a fresh name first, so that the swap itself is one rename.
    const std::string fresh = In(FreshName("swap"));
    // If `name` is already gone, the rename still puts the new entry there. If a folder has taken
    // its place, the rename fails and the prepared entry is removed again.
    if (make(target.c_str(), fresh.c_str()) == 0 &&
        std::rename(fresh.c_str(), In(name).c_str()) != 0)
        ::unlink(fresh.c_str());
}

void RaceGround::SwapForLinkToSiblingFile(const std::string& name) {
    SwapFor(name, ::symlink, tree_.Sibling() + "/" + name);
}

void RaceGround::SwapForLinkToSiblingFolder(const std::string& name) {
    SwapFor(name, ::symlink, tree_.Sibling());
}

void RaceGround::SwapForHardLinkOutside(const std::string& name) {
    SwapFor(name, ::link, tree_.Outside() + "/swapped");
}

// Takes two steps, since a rename cannot put a folder over a file; in between, the name does not
// exist. If a folder is already there, both calls fail and it stays.
void RaceGround::SwapForFolder(const std::string& name) {
    ::unlink(In(name).c_str());
    ::mkdir(In(name).c_str(), 0755);
}

void RaceGround::Remove(const std::string& name) {
    ::unlink(In(name).c_str());
}

void RaceGround::CreateFile() {
    WriteFile(In(FreshName("new")), "new", 0644);
}

void RaceGround::CreateFolder() {
    ::mkdir(In(FreshName("newfolder")).c_str(), 0755);
}

void RaceGround::CreateReadOnlyFile() {
    WriteFile(In(FreshName("readonly")), "read-only", 0444);
}

void RaceGround::RemoveFolder() {
    std::error_code ignored;
    // The error_code form does not throw, and links inside the folder are removed without being
    // followed.
    std::filesystem::remove_all(Current(), ignored);
    removed_ = true;
}

// Needs at least one entry, because Pick() cannot draw from an empty list. Removal has two of the
// ten chances, and RemoveFolder() is never drawn, so the folder outlives any number of these
// changes.
void RaceGround::RandomChange(RandomNames& random) {
    const std::string& name = random.Pick(names_);
    switch (random.Below(10)) {
    case 0:
        moved_ ? MoveBack() : MoveAwayAndLinkSibling();
        break;
    case 1:
        SwapForLinkToSiblingFile(name);
        break;
    case 2:
        SwapForLinkToSiblingFolder(name);
        break;
    case 3:
        SwapForHardLinkOutside(name);
        break;
    case 4:
        SwapForFolder(name);
        break;
    case 5:
    case 6:
        Remove(name);
        break;
    case 7:
        CreateFile();
        break;
    case 8:
        CreateFolder();
        break;
    default:
        CreateReadOnlyFile();
        break;
    }
}
