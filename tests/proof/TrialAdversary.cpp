/*
 * Makes random changes to a trial's tree and keeps two maps of what the tree should then hold: one
 * for the shown folder's entries, one for the rest. Act draws one change per call, which is made
 * on disk and then entered in the maps. Entries are reached through a descriptor opened in the
 * constructor, so this work goes on after the folder is renamed or covered. CheckMountsAndUndo has
 * to run before the tree is compared with the maps, since mounts hide what lies beneath them.
 */
#include "TrialAdversary.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int kMostElsewhereMounts = 2;
constexpr std::size_t kMostLookAlikeNames = 8;

// An entry seen through a folder's descriptor, as TreeSnapshot tells it.
EntryState StateAt(int folderFd, const std::string& name) {
    EntryState state;
    struct stat status {};
    if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return state;
    state.Type = status.st_mode & S_IFMT;
    state.Inode = status.st_ino;
    state.Permissions = status.st_mode & 07777;
    if (S_ISREG(status.st_mode)) {
        const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        char buffer[4096];
        ssize_t got;
        while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            state.Content.append(buffer, static_cast<std::size_t>(got));
        if (fd >= 0)
            ::close(fd);
        else
            state.Content = "<unreadable>";
    } else if (S_ISLNK(status.st_mode)) {
        std::string target(4096, '\0');
        const ssize_t got = ::readlinkat(folderFd, name.c_str(), target.data(), target.size());
        target.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        state.Content = target;
    }
    return state;
}

bool WriteAt(int folderFd, const std::string& name, const std::string& content) {
    const int fd = ::openat(folderFd, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    return written;
}

bool IsDirect(const std::string& key) {
    return key.find('/') == std::string::npos;
}

} // namespace

TrialAdversary::TrialAdversary(const TrialTree& tree, TreeSnapshot shown, TreeSnapshot outside,
                               std::uint64_t seed, bool mayMount)
    : tree_(tree), shown_(std::move(shown)), outside_(std::move(outside)), random_(seed),
      mayMount_(mayMount) {
    // An O_PATH descriptor stays tied to the folder itself, not to its path: it still reaches the
    // entries after a rename or beneath a mount.
    folderFd_ = ::open(tree.Shown().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(folderFd_, 0) << "the adversary's descriptor of the shown folder";
    // What a hard link put in an entry's place stands for.
    const int outsideFd = ::open(tree.Outside().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The file is made after the outside snapshot was taken, so the account has to gain it too, or
    // the final comparison would report it as added.
    if (WriteAt(outsideFd, "replacement", "replacement"))
        outside_["outside/replacement"] = StateAt(outsideFd, "replacement");
    ::close(outsideFd);
}

TrialAdversary::~TrialAdversary() {
    mounts_.UnmountAll();
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

std::string TrialAdversary::Absolute(const std::string& place) const {
    return tree_.Root() + "/" + place;
}

std::string TrialAdversary::Fresh(const char* stem) {
    return std::string(stem) + "-" + std::to_string(fresh_++);
}

std::string TrialAdversary::SomeEntry() {
    std::vector<std::string> names;
    // Picks from the account, which does not know what the cleaning has deleted, so the name may
    // already be gone from disk.
    for (const auto& [key, state] : shown_) {
        if (IsDirect(key) && state.Type != S_IFDIR)
            names.push_back(key);
    }
    return names.empty() ? std::string() : random_.Pick(names);
}

void TrialAdversary::Touch(const std::string& name) {
    touched_.insert(name);
    if (!answered_)
        touchedEarly_.insert(name);
}

void TrialAdversary::Act(const std::string& inHand) {
    // Set before the change is made, and never cleared: the first call with an entry in hand
    // already counts as after the answer, so Touch and the folder changes stop marking things as
    // early.
    answered_ = answered_ || !inHand.empty();
    // Out of 100: 28 removals, 27 replacements, 27 creations, 9 changes to the folder itself and 9
    // mounts elsewhere. Once the folder has met its fate, its 9 join the mounts; without the right
    // to mount, those shares become creations.
    const int kind = random_.Below(100);
    if (kind < 28) {
        // Now and then the very entry the cleaning is about to remove.
        Remove(!inHand.empty() && random_.Percent(30) ? inHand : SomeEntry());
    } else if (kind < 55) {
        const std::string name = SomeEntry();
        if (name != inHand)
            Replace(name);
    } else if (kind < 82) {
        Create();
    } else if (kind < 91 && fate_ == Fate::Stays) {
        const int fate = random_.Below(mayMount_ ? 3 : 2);
        if (fate == 0)
            RenameFolder();
        else if (fate == 1)
            RemoveFolder();
        else
            CoverFolder();
    } else if (mayMount_) {
        MountElsewhere();
    } else {
        Create();
    }
}

void TrialAdversary::Remove(const std::string& name) {
    if (name.empty() || shownPlace_.empty())
        return;
    ::unlinkat(folderFd_, name.c_str(), 0);
    shown_.erase(name);
    Touch(name);
}

void TrialAdversary::Replace(const std::string& name) {
    if (name.empty() || shownPlace_.empty())
        return;
    const std::string fresh = Fresh(".swap");
    bool made = false;
    switch (random_.Below(4)) {
    case 0:
        made = WriteAt(folderFd_, fresh, "replaced " + name);
        break;
    case 1:
        made = ::symlinkat((tree_.Sibling() + "/" + name).c_str(), folderFd_, fresh.c_str()) == 0;
        break;
    case 2:
        made = ::linkat(AT_FDCWD, (tree_.Outside() + "/replacement").c_str(), folderFd_,
                        fresh.c_str(), 0) == 0;
        break;
    default:
        // A folder cannot be renamed over a file: removed, then made.
        ::unlinkat(folderFd_, name.c_str(), 0);
        // The account loses the name at once, so that if mkdirat fails it agrees with a folder
        // where nothing took the entry's place.
        shown_.erase(name);
        Touch(name);
        if (::mkdirat(folderFd_, name.c_str(), 0755) == 0)
            shown_[name] = StateAt(folderFd_, name);
        return;
    }
    if (!made)
        return;
    // In one rename, so that the name never stands for nothing.
    if (::renameat(folderFd_, fresh.c_str(), folderFd_, name.c_str()) != 0) {
        ::unlinkat(folderFd_, fresh.c_str(), 0);
        return;
    }
    shown_[name] = StateAt(folderFd_, name);
    Touch(name);
}

void TrialAdversary::Create() {
    if (shownPlace_.empty())
        return;
    // Named like an entry there, so that the masks that matched it may
    // match the new one: with a prefix, hidden, or both.
    const std::string like = SomeEntry().empty() ? std::string("x.~ab") : SomeEntry();
    static const std::vector<std::string> prefixes = {"new", ".", ".new"};
    // The counter is shared with Fresh and never goes back, which keeps made-up names apart:
    // prefix "new", counter 7 and "x.~ab" give "new7x.~ab".
    const std::string name = random_.Pick(prefixes) + std::to_string(fresh_++) + like;
    const bool made = random_.Percent(80) ? WriteAt(folderFd_, name, "new")
                                          : ::mkdirat(folderFd_, name.c_str(), 0755) == 0;
    if (made)
        shown_[name] = StateAt(folderFd_, name);
}

void TrialAdversary::RenameFolder() {
    const std::string moved = "shown.moved";
    if (::rename(Absolute(shownPlace_).c_str(), Absolute(moved).c_str()) != 0)
        return;
    fate_ = Fate::Renamed;
    fateEarly_ = !answered_;
    // Only the folder's own state is keyed by its place; its entries are keyed relative to it and
    // need no change. The old key must go before LookAlike, which may write a new folder's state
    // under it.
    const EntryState folder = outside_[shownPlace_];
    outside_.erase(shownPlace_);
    outside_[moved] = folder;
    if (random_.Percent(50))
        LookAlike(shownPlace_);
    shownPlace_ = moved;
}

void TrialAdversary::RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Absolute(shownPlace_), ignored);
    fate_ = Fate::Removed;
    fateEarly_ = !answered_;
    outside_.erase(shownPlace_);
    if (random_.Percent(50))
        LookAlike(shownPlace_);
    // Every direct entry counts as touched, so that its absence is not put down to the cleaning.
    // LookAlike has to run before the clear below, because Fill takes its names from shown_.
    for (const auto& [key, state] : shown_) {
        if (IsDirect(key))
            Touch(key);
    }
    shown_.clear();
    shownPlace_.clear();
}

// On success shown_ and shownPlace_ stay as they are, because the covered folder still lies under
// the tmpfs and comes back when that is unmounted. What the tmpfs holds is kept apart in filled_.
void TrialAdversary::CoverFolder() {
    const std::string path = Absolute(shownPlace_);
    if (!mounts_.Tmpfs(path))
        return;
    fate_ = Fate::Covered;
    fateEarly_ = !answered_;
    Fill(path, "covering");
    filled_.emplace_back(path, Snapshot(path));
}

void TrialAdversary::MountElsewhere() {
    if (elsewhere_ == kMostElsewhereMounts)
        return;
    ++elsewhere_;
    const std::string place = Fresh("elsewhere");
    const std::string path = Absolute(place);
    if (::mkdir(path.c_str(), 0755) != 0)
        return;
    // Taken before the mount: afterwards the path would show the root of the tmpfs, whose inode is
    // not the one seen again after unmounting.
    outside_[place] = StateAt(AT_FDCWD, path);
    if (!mounts_.Tmpfs(path))
        return;
    Fill(path, "elsewhere");
    filled_.emplace_back(path, Snapshot(path));
}

void TrialAdversary::LookAlike(const std::string& place) {
    const std::string path = Absolute(place);
    if (::mkdir(path.c_str(), 0755) != 0)
        return;
    Fill(path, "look-alike");
    outside_[place] = StateAt(AT_FDCWD, path);
    for (const auto& [key, state] : Snapshot(path))
        outside_[place + "/" + key] = state;
}

void TrialAdversary::Fill(const std::string& folder, const char* content) {
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::size_t made = 0;
    for (const auto& [key, state] : shown_) {
        if (made == kMostLookAlikeNames)
            break;
        // Each name becomes a regular file, even where the shown entry is a folder or a link. A
        // failed write does not count towards the limit of 8, and "keep" comes on top of it.
        if (IsDirect(key) && WriteAt(fd, key, content))
            ++made;
    }
    WriteAt(fd, "keep", content);
    ::close(fd);
}

void TrialAdversary::CheckMountsAndUndo() {
    // The contents of a tmpfs are lost once it is unmounted, so they are compared first.
    for (const auto& [path, filled] : filled_)
        EXPECT_EQ(Differences(filled, Snapshot(path)), "") << "on the tmpfs mounted over " << path;
    mounts_.UnmountAll();
}
