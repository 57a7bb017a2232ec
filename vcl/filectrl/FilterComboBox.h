#pragma once
// The file-type selector: a drop-down list of file types, each a description
// shown to the user and a mask handed to the linked file list.

#include "FilterText.h"

#include <core/Control.h>

#include <QComboBox>

class TFileListBox;

class TFilterComboBox : public TControl<QComboBox> {
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget* parent);

    // Writing a text equal to the current one, ignoring case, does nothing.
    // Otherwise the entries are built again from it (at once when the selector
    // has been shown, else when it is first shown), the first entry is
    // selected, and the selected entry's mask goes to the file list.
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& filter);

    // The selected entry's mask; with no entry selected the last one is
    // selected first; with no entries at all, "*.*".
    QString Mask();

    TFileListBox* FileList() const { return fileList_; }
    void SetFileList(TFileListBox* fileList) { fileList_ = fileList; }

    // When the user picks an entry, by mouse or keyboard: OnClick runs first,
    // then the mask of the entry selected at that moment goes to the file list.
    TNotifyEvent OnClick;
    // When the window's focus passes from the selector to another control;
    // not for a dialog opened over the window, nor for the selector's own
    // drop-down list.
    TNotifyEvent OnExit;

protected:
    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void BuildEntries();
    void HandMaskToFileList();
    void UserPicked();

    QString filter_;
    TFileListBox* fileList_ = nullptr;
    bool built_ = false;
};
