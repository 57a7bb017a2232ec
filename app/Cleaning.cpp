#include "Cleaning.h"

#include <base/Exception.h>
#include <cleaning/CleanTarget.h>
#include <filectrl/FileListBox.h>

#include <optional>
#include <vector>

namespace {

// Counts the entries deleted in the progress box and keeps the first
// refusal, to be reported once the cleaning is over.
class TWindowCleaning : public TCleaningListener {
public:
    TWindowCleaning(TTaskProgress& progress, std::optional<EInOutError>& firstRefusal)
        : progress_(progress), firstRefusal_(firstRefusal) {}

    void Deleted(std::string_view /*name*/) override { progress_.Advance(); }
    void Refused(std::string_view /*name*/, const EInOutError& failure) override {
        if (!firstRefusal_)
            firstRefusal_ = failure;
    }
    bool StopAsked() override { return progress_.StopAsked(); }

private:
    TTaskProgress& progress_;
    std::optional<EInOutError>& firstRefusal_;
};

} // namespace

TCleaningTarget FixCleaningTarget(const TFileListBox& fileList) {
    const TFolder& folder = fileList.Folder();
    const std::vector<RawName> highlighted = fileList.HighlightedNames();
    if (!highlighted.empty())
        return TCleaningTarget::Chosen(folder, highlighted);
    if (fileList.Mask() == QStringLiteral("*.*"))
        return TCleaningTarget::Listed(folder, fileList.Names());
    return TCleaningTarget::Matching(folder, fileList.Mask(), &fileList.Names(),
                                     TCleaningTarget::TFolders::Kept);
}

void CleanShownFolder(TFileListBox& fileList, const TCleaningTarget& target,
                      const TTaskProgress::TStepsText& progressText, const QString& stopCaption) {
    std::optional<EInOutError> firstRefusal;
    {
        TTaskProgress progress(progressText, stopCaption);
        const TFileListBox::TDeferredUpdate readOnceAtTheEnd(fileList);
        TWindowCleaning cleaning(progress, firstRefusal);
        CleanTarget(target, cleaning);
        // Read once the deferral ends: the list shows the folder as it is
        // now, after a cleaning that deleted nothing too.
        fileList.Update();
    }
    // Reported once the progress box has closed and the list is read again.
    if (firstRefusal)
        throw *firstRefusal;
}
