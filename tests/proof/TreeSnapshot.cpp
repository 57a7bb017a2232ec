/*
 * Records what a folder tree holds in a map from relative path to entry state, and reports how two
 * such maps differ. Snapshot starts a recursive walk that stats each entry without following
 * links, then reads the bytes of regular files and the targets of links. Failures on single
 * entries are not raised: they show up as missing entries or placeholder contents, so compare
 * snapshots taken with the same rights.
 */
#include "TreeSnapshot.h"

#include "Printable.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
    // A fifo would block an open for reading: only regular files get here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    std::string content;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return content;
}

std::string ReadLink(const std::string& path) {
    // readlink writes no terminating zero, so the buffer is cut to the returned count; a failed
    // call leaves an empty target.
    std::string target(4096, '\0');
    const ssize_t got = ::readlink(path.c_str(), target.data(), target.size());
    target.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return target;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void Walk(const std::string& folder, const std::string& prefix, TreeSnapshot& snapshot) {
    for (const std::string& name : NamesIn(folder)) {
        const std::string path = folder + "/" + name;
        struct stat status {};
        // An entry that vanished between the listing and this call is left out rather than
        // recorded half-filled.
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        EntryState state;
        state.Type = status.st_mode & S_IFMT;
        state.Inode = status.st_ino;
        state.Permissions = status.st_mode & 07777;
        if (S_ISREG(status.st_mode))
            state.Content = ReadFile(path);
        else if (S_ISLNK(status.st_mode))
            state.Content = ReadLink(path);
        const std::string key = prefix + name;
        snapshot[key] = state;
        if (S_ISDIR(status.st_mode))
            Walk(path, key + "/", snapshot);
    }
}

} // namespace

TreeSnapshot Snapshot(const std::string& folder) {
    TreeSnapshot snapshot;
    Walk(folder, "", snapshot);
    return snapshot;
}

// The first pass finds removed and changed paths, the second only added ones, so a path is
// reported at most once. A file rewritten with the same bytes under a new inode counts as changed.
std::string Differences(const TreeSnapshot& before, const TreeSnapshot& after) {
    std::string report;
    for (const auto& [path, state] : before) {
        const auto found = after.find(path);
        if (found == after.end())
            report += "removed: " + Printable(path) + "\n";
        else if (!(found->second == state))
            report += "changed: " + Printable(path) + "\n";
    }
    for (const auto& [path, state] : after) {
        if (!before.count(path))
            report += "added: " + Printable(path) + "\n";
    }
    return report;
}
