#include "Cleaning.h"

#include <base/Exception.h>
#include <base/InOutErrorCode.h>
#include <filectrl/FileListBox.h>
#include <fs/DeleteFile.h>
#include <fs/DirectorySearch.h>
#include <fs/FolderWatch.h>

#include <optional>
#include <vector>

namespace {

// The first entry a cleaning could not delete; the cleaning goes on past
// it and reports it once, at its end.
class TFirstRefusal {
public:
    void Keep(const EInOutError& failure) {
        if (!first_)
            first_ = failure;
    }
    void Report() const {
        if (first_)
            throw *first_;
    }

private:
    std::optional<EInOutError> first_;
};

// Deletes entries one at a time. An entry that vanished meanwhile (another
// program or another cleaning took it) is no refusal: it is gone, as the
// user wanted.
class TDeletions {
public:
    TDeletions(const TFolder& folder, TTaskProgress& progress, TFirstRefusal& refusal)
        : folder_(folder), progress_(progress), refusal_(refusal) {}

    void Delete(const RawName& name) {
        Guarded([&] { DeleteEntry(folder_, name); });
    }
    void Delete(const TSearchRec& found) {
        Guarded([&] { DeleteFoundEntry(folder_, found); });
    }
    void Refused(const EInOutError& failure) { refusal_.Keep(failure); }

private:
    template <class TDeletion> void Guarded(const TDeletion& deletion) {
        try {
            deletion();
            progress_.Advance();
        } catch (const EInOutError& failure) {
            if (failure.ErrorCode() != ioFileNotFound)
                refusal_.Keep(failure);
        }
    }

    const TFolder& folder_;
    TTaskProgress& progress_;
    TFirstRefusal& refusal_;
};

// The listed files, in the list's order, as they were listed when the user
// confirmed.
void DeleteListedFiles(const TFileListBox& fileList, TDeletions& deletions) {
    std::vector<RawName> names;
    names.reserve(static_cast<std::size_t>(fileList.Count()));
    for (int index = 0; index < fileList.Count(); ++index)
        names.push_back(fileList.Item(index));
    for (const RawName& name : names)
        deletions.Delete(name);
}

// Every entry the search finds, in the order the folder gives them; a
// folder that could not be read to the end is a refusal too.
void DeleteFoundEntries(const TFolder& folder, const TNamePattern& pattern, TDeletions& deletions) {
    TSearchRec search; // closes whatever search it holds when it goes
    int result = FindFirst(folder, pattern, faAnyFile, search);
    while (result == 0) {
        deletions.Delete(search);
        result = FindNext(search);
    }
    if (result != ERROR_NO_MORE_FILES)
        deletions.Refused(search.Error != 0 ? InOutErrorForErrno(search.Error)
                                            : EInOutError(result));
}

} // namespace

void CleanShownFolder(TFileListBox& fileList, const TTaskProgress::TStepsText& progressText) {
    const TFolder& folder = fileList.Folder();
    const QString mask = fileList.Mask();
    const std::optional<RawName> selected = fileList.SelectedName();
    TFirstRefusal refusal;
    {
        // Nothing shown changes while the cleaning runs: the tree and the
        // list take in what changed meanwhile once it is over.
        const TFolderWatchPause holdChanges;
        TTaskProgress progress(progressText);
        const TFileListBox::TDeferredUpdate readOnceAtTheEnd(fileList);
        TDeletions deletions(folder, progress, refusal);
        if (const int error = folder.ReadError())
            deletions.Refused(InOutErrorForErrno(error));
        else if (mask == QStringLiteral("*.*") && !selected)
            DeleteListedFiles(fileList, deletions);
        else if (selected)
            DeleteFoundEntries(folder, TNamePattern::Exact(*selected), deletions);
        else
            DeleteFoundEntries(folder, TNamePattern::Mask(ToRawName(mask)), deletions);
        // Read once the deferral ends: the list shows the folder as it is
        // now, after a cleaning that deleted nothing too.
        fileList.Update();
    }
    // Reported once the progress box has closed and the list is read again.
    refusal.Report();
}
