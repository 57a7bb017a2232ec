#include "Cleaning.h"

#include <Exception.h>
#include <filectrl/FileListBox.h>
#include <fs/DeleteFile.h>
#include <fs/DirectorySearch.h>

#include <vector>

namespace {

// Deleting the list's first file and reading the list again, over and over,
// deletes the listed files in the list's order. The list is read once at the
// end instead; a later name that has vanished meanwhile is skipped, as a fresh
// read would not have listed it. The first failure ends the loop silently,
// as does an empty list.
void DeleteListedFiles(TFileListBox& fileList, TTaskProgress& progress) {
    std::vector<RawName> names;
    names.reserve(static_cast<std::size_t>(fileList.Count()));
    for (int index = 0; index < fileList.Count(); ++index)
        names.push_back(fileList.Item(index));

    const TFileListBox::TDeferredUpdate readOnceAtTheEnd(fileList);
    for (std::size_t index = 0; index < names.size(); ++index) {
        try {
            DeleteEntry(fileList.Folder(), names[index]);
            fileList.Update();
            progress.Advance();
        } catch (const EInOutError& failure) {
            if (failure.ErrorCode() == 2 && index > 0)
                continue;
            break;
        } catch (const Exception&) {
            break;
        }
    }
}

// Ends an open search whichever way the scope is left.
class TSearchCloser {
public:
    explicit TSearchCloser(TSearchRec& search) : search_(search) {}
    ~TSearchCloser() { FindClose(search_); }
    TSearchCloser(const TSearchCloser&) = delete;
    TSearchCloser& operator=(const TSearchCloser&) = delete;

private:
    TSearchRec& search_;
};

void DeleteFoundEntries(TFileListBox& fileList, const TNamePattern& pattern,
                        TTaskProgress& progress) {
    const TFileListBox::TDeferredUpdate readOnceAtTheEnd(fileList);
    TSearchRec search;
    const TSearchCloser closer(search);
    int result = FindFirst(fileList.Folder(), pattern, faAnyFile, search);
    while (result == 0) {
        DeleteEntry(fileList.Folder(), search.Name);
        fileList.Update();
        progress.Advance();
        result = FindNext(search);
    }
}

} // namespace

void CleanShownFolder(TFileListBox& fileList, const TTaskProgress::TStepsText& progressText) {
    TTaskProgress progress(progressText);
    const QString mask = fileList.Mask();
    const std::optional<RawName> selected = fileList.SelectedName();
    if (mask == QStringLiteral("*.*") && !selected)
        DeleteListedFiles(fileList, progress);
    else if (selected)
        DeleteFoundEntries(fileList, TNamePattern::Exact(*selected), progress);
    else
        DeleteFoundEntries(fileList, TNamePattern::Wildcard(ToRawName(mask)), progress);
}
