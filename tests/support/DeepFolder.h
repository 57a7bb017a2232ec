#pragma once
// A chain of nested folders whose path is longer than PATH_MAX, for tests of
// places that no single path call reaches: everything here goes one level at
// a time through descriptors.

#include <string>
#include <sys/types.h>

class DeepFolder {
public:
    // Under the folder `base` (a path shorter than PATH_MAX), folders of
    // 200-byte names nested until the whole path is `length` bytes or longer.
    DeepFolder(const std::string& base, std::size_t length);
    // The same under the folder `name` of the deepest folder of `parent`.
    DeepFolder(const DeepFolder& parent, const std::string& name, std::size_t length);
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // The deepest folder's path.
    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    // Entries of the deepest folder, `name` relative to it.
    void File(const std::string& name) const;
    void Folder(const std::string& name) const;
    void Link(const std::string& name, const std::string& target) const;
    void SetMode(const std::string& name, mode_t mode) const;
    void Remove(const std::string& name) const; // a file or an empty folder
    bool Exists(const std::string& name) const;

    // Makes the deepest folder, or its entry `name`, the current directory.
    void Enter(const std::string& name = ".") const;

    // A descriptor (O_PATH) of the deepest folder, for calls relative to it.
    int Fd() const { return fd_; }

private:
    void Deepen(std::size_t length);

    int fd_ = -1;
    std::string path_;
};
