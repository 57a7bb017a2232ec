/*
 * Walks a folder tree with an explicit stack of levels, so depth costs no recursion. Run hands
 * over the top, then works on the deepest level: EnterNext opens and checks its next sub-folder,
 * hands it to the listener and pushes it, and GoUp pops a level with none left. Levels far above
 * are closed to bound the descriptors; GoUp reopens one through ".." or, failing that,
 * ReopenFromAbove comes down to it by name. All levels share one path buffer, each remembering its
 * own length in it.
 */
#include "FolderWalk.h"

#include <listing/NameOrder.h>
#include <listing/PackedNames.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

std::function<void(std::string_view)>& WalkStep() {
    static std::function<void(std::string_view)> step;
    return step;
}

// A folder on the way down: where it is, and which of its sub-folders are
// left to enter.
struct TLevel {
    TFolder Folder; // closed while it is far above the folder in hand
    RawName Name;
    dev_t Device = 0;
    ino_t Inode = 0;
    std::size_t PathLength = 0; // of the walk's path, up to this folder
    // SubFolders and SubInodes share one index, in reading order. Order holds those indexes in
    // name order and Next counts through Order: with Order {2, 0, 1} and Next 1, entry 0 is
    // entered next.
    TPackedNames SubFolders;
    std::vector<ino_t> SubInodes;
    std::vector<std::uint32_t> Order;
    std::size_t Next = 0;
    bool GivenUp = false;
};

void TakeSubFolders(const TFolderEntries& entries, TLevel& level) {
    for (std::size_t index = 0; index < entries.Size(); ++index) {
        if (entries.Kind(index) != TEntryKind::Folder)
            continue;
        level.SubFolders.Append(entries.Name(index));
        level.SubInodes.push_back(entries.Inode(index));
    }
    level.Order = NameOrder(level.SubFolders);
}

class TWalk {
public:
    TWalk(bool recursive, TFolderWalkListener& listener, std::size_t openAtMost)
        : recursive_(recursive), listener_(listener), openAtMost_(openAtMost < 2 ? 2 : openAtMost) {
    }

    void Run(const TFolder& top) {
        top_ = &top;
        TLevel first;
        first.Folder = top.Duplicate();
        if (!first.Folder.IsOpen())
            return;
        device_ = top.Device();
        first.Device = top.Device();
        first.Inode = top.Inode();
        const TFolderEntries entries = TFolderEntries::Read(first.Folder);
        listener_.Entered(first.Folder, path_, entries);
        if (!recursive_)
            return;
        TakeSubFolders(entries, first);
        levels_.push_back(std::move(first));
        // EnterNext may grow levels_ and GoUp shrinks it, so the reference is taken anew on each
        // pass.
        while (!levels_.empty()) {
            TLevel& level = levels_.back();
            if (level.Next == level.Order.size())
                GoUp();
            else
                EnterNext(level);
        }
    }

private:
    void EnterNext(TLevel& level) {
        const std::uint32_t index = level.Order[level.Next++];
        const std::string_view name = level.SubFolders[index];
        const ino_t readInode = level.SubInodes[index];
        // Cuts off what a deeper visit left: after a/b/x, back at level a with PathLength 1, the
        // path becomes a and then a/c.
        path_.resize(level.PathLength);
        if (!path_.empty())
            path_.push_back('/');
        path_.append(name);
        if (const auto& step = WalkStep())
            step(path_);
        TFolder folder = TFolder::OpenIn(level.Folder, RawName(name));
        if (!folder.IsOpen()) {
            const int error = folder.Error();
            if (error == ENOENT)
                return; // gone since the reading: nothing to walk
            const bool changed = error == ELOOP || error == ENOTDIR;
            listener_.NotEntered(path_,
                                 changed ? TFolderWalkListener::TNotEntered::Changed
                                         : TFolderWalkListener::TNotEntered::Unreadable,
                                 error);
            return;
        }
        // Tested before the inode, because the root of a mount usually has another inode than the
        // entry read and would otherwise be told as Changed.
        if (folder.Device() != device_ || folder.IsMountRoot()) {
            listener_.NotEntered(path_, TFolderWalkListener::TNotEntered::OtherFileSystem, 0);
            return;
        }
        if (folder.Inode() != readInode) {
            listener_.NotEntered(path_, TFolderWalkListener::TNotEntered::Changed, 0);
            return;
        }
        TLevel below;
        below.Name = name;
        below.Device = folder.Device();
        below.Inode = folder.Inode();
        below.PathLength = path_.size();
        below.Folder = std::move(folder);
        const TFolderEntries entries = TFolderEntries::Read(below.Folder);
        listener_.Entered(below.Folder, path_, entries);
        TakeSubFolders(entries, below);
        // `level` and `name` must not be used after this push, which may move the stack's storage.
        // With openAtMost_ 2, pushing a third level closes levels_[0].
        levels_.push_back(std::move(below));
        // Keeps the descriptors bounded: the folder that falls out of reach
        // is opened again on the way back.
        if (levels_.size() > openAtMost_)
            levels_[levels_.size() - 1 - openAtMost_].Folder = TFolder();
    }

    void GoUp() {
        // Kept until the end of the method, because its descriptor is the way to "..".
        TLevel done = std::move(levels_.back());
        levels_.pop_back();
        if (levels_.empty())
            return;
        TLevel& above = levels_.back();
        if (above.Folder.IsOpen() || above.GivenUp)
            return;
        // Back through "..", when it still leads to the folder left.
        if (done.Folder.IsOpen()) {
            TFolder parent = TFolder::OpenIn(done.Folder, "..");
            if (IsLevel(parent, above)) {
                above.Folder = std::move(parent);
                return;
            }
        }
        // The folder below was moved away: down again from the nearest
        // folder still open, each level checked against what was entered.
        ReopenFromAbove(levels_.size() - 1);
    }

    static bool IsLevel(const TFolder& folder, const TLevel& level) {
        return folder.IsOpen() && folder.Device() == level.Device && folder.Inode() == level.Inode;
    }

    void ReopenFromAbove(std::size_t target) {
        std::size_t from = target;
        // `from` becomes the first level to open again: with target 4 and levels_[2] the nearest
        // one open, 3 is opened in 2, then 4 in 3. At 0 no level above is open, and the caller's
        // top is the start.
        while (from > 0 && !levels_[from - 1].Folder.IsOpen())
            --from;
        TFolder folder = from == 0 ? top_->Duplicate()
                                   : TFolder::OpenIn(levels_[from - 1].Folder, levels_[from].Name);
        for (std::size_t level = from;; ++level) {
            if (!IsLevel(folder, levels_[level])) {
                // What is left of it cannot be reached in the tree any more,
                // nor of the folders down to the one to go back to.
                path_.resize(levels_[level].PathLength);
                listener_.NotEntered(path_, TFolderWalkListener::TNotEntered::Changed, 0);
                for (std::size_t lost = level; lost <= target; ++lost) {
                    // With Next at its end, Run pops these levels without entering more. Levels
                    // from `from` up to `level` passed the check but stay closed, and GoUp tries
                    // them again when it reaches them.
                    levels_[lost].GivenUp = true;
                    levels_[lost].Next = levels_[lost].Order.size();
                }
                return;
            }
            if (level == target) {
                levels_[level].Folder = std::move(folder);
                return;
            }
            folder = TFolder::OpenIn(folder, levels_[level + 1].Name);
        }
    }

    bool recursive_;
    TFolderWalkListener& listener_;
    std::size_t openAtMost_;
    // Borrowed, so the caller's folder has to outlive Run.
    const TFolder* top_ = nullptr;
    dev_t device_ = 0;
    RawName path_;
    std::vector<TLevel> levels_;
};

} // namespace

void WalkFolders(const TFolder& top, bool recursive, TFolderWalkListener& listener,
                 std::size_t openAtMost) {
    TWalk(recursive, listener, openAtMost).Run(top);
}

void SetFolderWalkStepForTesting(std::function<void(std::string_view path)> step) {
    WalkStep() = std::move(step);
}
