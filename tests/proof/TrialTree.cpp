#include "TrialTree.h"

#include "Printable.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file holding its own name, so that a file put in another's place shows.
bool MakeFile(const std::string& path, const std::string& content, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    return written && ::chmod(path.c_str(), mode) == 0;
}

} // namespace

TrialTree::TrialTree() {
    for (const char* folder : {"shown", "sibling", "outside"})
        EXPECT_EQ(::mkdir(root_.PathOf(folder).c_str(), 0755), 0) << folder;
}

TrialTree::TrialTree(RandomNames& random, int entries) : TrialTree() {
    while (static_cast<int>(names_.size()) < entries) {
        std::string name = random.Name();
        // Names that differ from an earlier one only in case or invalid bytes.
        if (!names_.empty() && random.Percent(15)) {
            const std::string variant = random.Variant(random.Pick(names_));
            if (!variant.empty())
                name = variant;
        }
        if (Claim(name))
            AddRandomEntry(random, name);
        else
            --entries; // drawn twice: one entry fewer
    }
    // The same names in the sibling folder and in the parent: a mask that
    // reached out of shown/ would find them.
    for (const std::string& name : names_) {
        if (random.Percent(50))
            MakeFile(Sibling() + "/" + name, "sibling " + name, 0644);
        const bool reserved = name == "shown" || name == "sibling" || name == "outside";
        if (!reserved && random.Percent(30))
            MakeFile(root_.PathOf(name), "parent " + name, 0644);
    }
}

bool TrialTree::Claim(const std::string& name) {
    return taken_.insert(name).second;
}

std::string TrialTree::OutsideFile(RandomNames& random, mode_t mode) {
    const std::string path = Outside() + "/target-" + std::to_string(outsideCount_++);
    EXPECT_TRUE(MakeFile(path, "outside " + std::to_string(random.Below(1000)), mode)) << path;
    return path;
}

bool TrialTree::AddFile(const std::string& name, mode_t mode) {
    if (!Claim(name))
        return false;
    names_.push_back(name);
    const bool made = MakeFile(Shown() + "/" + name, name, mode);
    EXPECT_TRUE(made) << Printable(name);
    return made;
}

bool TrialTree::AddFolder(const std::string& name) {
    if (!Claim(name))
        return false;
    names_.push_back(name);
    const bool made = ::mkdir((Shown() + "/" + name).c_str(), 0755) == 0;
    EXPECT_TRUE(made) << Printable(name);
    return made;
}

void TrialTree::AddRandomEntry(RandomNames& random, const std::string& name) {
    names_.push_back(name);
    const std::string path = Shown() + "/" + name;
    const int kind = random.Below(100);
    bool made = true;
    if (kind < 50) {
        made = MakeFile(path, name, 0644);
    } else if (kind < 62) {
        // No write bit anywhere makes a file read-only; a write bit for
        // anyone does not.
        static const std::vector<mode_t> modes = {0444, 0400, 0555, 0000, 0604, 0464, 0200};
        made = MakeFile(path, name, random.Pick(modes));
    } else if (kind < 70) {
        made = ::mkdir(path.c_str(), 0755) == 0;
        // What lies inside a folder is outside the cleaning, even when its
        // name matches.
        if (made && random.Percent(60))
            made = MakeFile(path + "/" + name, "inside " + name, 0644);
    } else if (kind < 77) {
        made = ::symlink(OutsideFile(random, random.Percent(30) ? 0444 : 0644).c_str(),
                         path.c_str()) == 0;
    } else if (kind < 81) {
        // Links to folders, which the tree shows as folders: outside, the
        // parent, the shown folder itself.
        static const std::vector<std::string> folders = {"../outside", "..", ".", "../sibling"};
        made = ::symlink(random.Pick(folders).c_str(), path.c_str()) == 0;
    } else if (kind < 85) {
        made = ::symlink((Outside() + "/gone").c_str(), path.c_str()) == 0;
    } else if (kind < 92) {
        made = ::link(OutsideFile(random, random.Percent(30) ? 0444 : 0644).c_str(),
                      path.c_str()) == 0;
    } else if (kind < 96) {
        made = ::symlink(("../sibling/" + name).c_str(), path.c_str()) == 0;
    } else {
        made = ::mkfifo(path.c_str(), 0644) == 0;
    }
    EXPECT_TRUE(made) << "making " << Printable(name);
}
