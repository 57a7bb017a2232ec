/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes it with everything in it at the end. Names given to the methods are joined to the
 * folder's path as they are. The creating methods report trouble through ASSERT macros, which end
 * only the method itself, so the calling test runs on.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place and returns a pointer into this same string, so the
    // string must be writable and outlive the copy into path_.
    std::string pattern = (std::filesystem::temp_directory_path() / "brivane-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempFolder::~TempFolder() {
    // The overloads taking an error code do not report failures by throwing, which a destructor
    // must not let out.
    std::error_code ignored;
    // Read-only entries do not stop root, and the folder itself is ours.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::File(const std::string& name, const std::string& content, bool readOnly) const {
    const std::string path = PathOf(name);
    // O_NOFOLLOW makes the call fail when the name is already a symbolic link, so the link's
    // target is not overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    ASSERT_GE(fd, 0) << "cannot create " << path;
    ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::close(fd);
    if (readOnly) {
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    }
}

void TempFolder::Folder(const std::string& name) const {
    ASSERT_EQ(::mkdir(PathOf(name).c_str(), 0755), 0) << name;
}

void TempFolder::Link(const std::string& name, const std::string& target) const {
    ASSERT_EQ(::symlink(target.c_str(), PathOf(name).c_str()), 0) << name;
}

bool TempFolder::Exists(const std::string& name) const {
    struct stat status {};
    // lstat looks at the link itself, so a link whose target is gone still exists here.
    return ::lstat(PathOf(name).c_str(), &status) == 0;
}

std::vector<std::string> TempFolder::Names() const {
    return FolderNames(path_);
}

std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting is what lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
