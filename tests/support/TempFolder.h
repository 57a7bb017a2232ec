#pragma once
// A real temporary folder for tests that list or delete, with names kept as
// the bytes on disk (they may be invalid UTF-8).

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    // Creates a regular file holding `content`; mode 0644, or 0444 when read-only.
    void File(const std::string& name, const std::string& content = "x",
              bool readOnly = false) const;
    void Folder(const std::string& name) const;
    void Link(const std::string& name, const std::string& target) const;

    bool Exists(const std::string& name) const; // without following links
    // Every name in the folder, sorted by bytes.
    std::vector<std::string> Names() const;

private:
    std::string path_;
};

// Every name in the folder at `path`, sorted by bytes; none when it cannot be
// read.
std::vector<std::string> FolderNames(const std::string& path);
