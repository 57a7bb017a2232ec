/*
 * Runs a search as a filter over a directory stream. FindFirst puts a TSearchState into the
 * caller's record and takes the first result from FindNext, which reads on until an entry passes
 * both the name and the attribute test. The state lives until FindClose, a new FindFirst or the
 * record's end; a FindFirst that finds nothing closes it itself.
 */
#include "DirectorySearch.h"

#include "DirStream.h"
#include "ErrorCodes.h"
#include "Wildcard.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace {

// Entries with these attributes are found only when the search asks for them;
// the others (read-only and archive files) always are.
constexpr int kAskedForAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

int AttributesOfMode(mode_t mode) {
    if (S_ISDIR(mode))
        return faDirectory;
    if (S_ISREG(mode))
        return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ? faArchive : faReadOnly;
    if (S_ISLNK(mode))
        return faArchive;
    return faSysFile;
}

int AttributesOfType(unsigned char type) {
    switch (type) {
    case DT_DIR:
        return faDirectory;
    case DT_REG:
    case DT_LNK:
    case DT_UNKNOWN:
        return faArchive;
    default:
        return faSysFile;
    }
}

// The attributes of an entry, or nullopt when it went away meanwhile. Only
// regular files and unknown kinds need a stat: the write bits of the mode,
// kept in `mode`.
std::optional<int> AttributesOf(int dirFd, const dirent& entry, mode_t& mode) {
    // For a regular or unknown entry this is provisional: when the stat fails other than with
    // ENOENT, the entry is still reported, as faArchive and with mode 0.
    int attributes = AttributesOfType(entry.d_type);
    mode = 0;
    if (entry.d_type == DT_REG || entry.d_type == DT_UNKNOWN) {
        struct stat status {};
        if (::fstatat(dirFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            attributes = AttributesOfMode(status.st_mode);
            mode = status.st_mode;
        } else if (errno == ENOENT) {
            return std::nullopt;
        }
    }
    if (entry.d_name[0] == '.')
        attributes |= faHidden;
    return attributes;
}

// An errno without a code goes out as it is, so a failure never returns 0. EIO then gives 5, the
// number access denied has too; search.Error tells them apart.
int CodeForErrno(int error) {
    const int code = ErrorCodeForErrno(error);
    return code != 0 ? code : error;
}

} // namespace

struct TSearchState {
    TSearchState(int folderFd, const TNamePattern& pattern, int attr)
        : stream(folderFd), how(pattern.How), exactName(pattern.Text), mask(pattern.Text),
          excluded(kAskedForAttributes & ~attr) {}

    bool Accepts(std::string_view name) const {
        return how == TNamePattern::Kind::Exact ? name == exactName : mask.Matches(name);
    }

    TDirStream stream;
    TNamePattern::Kind how;
    RawName exactName;
    TMask mask;
    // The attributes that rule an entry out. With attr = faDirectory (0x10) this is 0x1E & ~0x10 =
    // 0x0E: a folder "src" (0x10) passes, a folder ".git" (0x12) is dropped for its hidden bit.
    int excluded;
    bool exhausted = false;
};

// Defined here, where TSearchState is complete, as the unique_ptr needs that to delete it.
TSearchRec::TSearchRec() = default;
TSearchRec::~TSearchRec() = default;
TSearchRec::TSearchRec(TSearchRec&&) noexcept = default;
TSearchRec& TSearchRec::operator=(TSearchRec&&) noexcept = default;

int FindNext(TSearchRec& search) {
    TSearchState* state = search.State.get();
    if (!state || state->exhausted)
        return ERROR_NO_MORE_FILES;
    while (const dirent* entry = state->stream.Next()) {
        if (!state->Accepts(entry->d_name))
            continue;
        mode_t mode = 0;
        const std::optional<int> attributes = AttributesOf(state->stream.Fd(), *entry, mode);
        if (!attributes || (*attributes & state->excluded) != 0)
            continue;
        search.Name = entry->d_name;
        search.Attr = *attributes;
        search.Mode = mode;
        // A folder holds one entry of a name: nothing more to read.
        state->exhausted = state->how == TNamePattern::Kind::Exact;
        return 0;
    }
    // Set after a failure too: its code is returned once, and later calls give
    // ERROR_NO_MORE_FILES.
    state->exhausted = true;
    search.Error = state->stream.Error();
    return search.Error != 0 ? CodeForErrno(search.Error) : ERROR_NO_MORE_FILES;
}

int FindFirst(const TFolder& folder, const TNamePattern& pattern, int attr, TSearchRec& search) {
    FindClose(search);
    search.Error = 0;
    if (!folder.IsOpen())
        return ioPathNotFound;
    if (pattern.How == TNamePattern::Kind::Exact && !IsPlainEntryName(pattern.Text))
        return ioPathNotFound;
    auto state = std::make_unique<TSearchState>(folder.Fd(), pattern, attr);
    if (!state->stream.IsOpen()) {
        search.Error = state->stream.Error();
        return CodeForErrno(search.Error);
    }
    search.State = std::move(state);
    const int result = FindNext(search);
    // Frees the state only; search.Error keeps the errno for the caller.
    if (result != 0)
        FindClose(search);
    return result;
}

void FindClose(TSearchRec& search) {
    search.State.reset();
}
