/*
 * Splits a filter text into entries of description and mask, and hands the current entry's mask to
 * the linked file list. The entries are built when the box is first shown; until then a new filter
 * is only stored, and with no entries the mask is "*.*". After that, each changed filter rebuilds
 * them and selects the first.
 */
#include "FilterComboBox.h"

#include "FileListBox.h"

#include <core/Dispatch.h>

#include <QFocusEvent>

TFilterComboBox::TFilterComboBox(QWidget* parent) : TControl<QComboBox>(parent) {
    setEditable(false);
    // Qt emits activated only for a choice by the user, so the setCurrentIndex calls below do not
    // come back through here.
    connect(this, &QComboBox::activated, this, [this] { UserPicked(); });
}

void TFilterComboBox::SetFilter(const QString& filter) {
    if (filter.compare(filter_, Qt::CaseInsensitive) == 0)
        return;
    filter_ = filter;
    if (built_)
        BuildEntries();
    HandMaskToFileList();
}

QString TFilterComboBox::Mask() {
    if (count() == 0)
        return QStringLiteral("*.*");
    // With entries but none current, asking for the mask also selects the last entry.
    if (currentIndex() < 0)
        setCurrentIndex(count() - 1);
    return itemData(currentIndex()).toString();
}

void TFilterComboBox::BuildEntries() {
    // Clearing and refilling would otherwise emit index changes for half-built contents.
    const QSignalBlocker quiet(this);
    clear();
    for (const TFilterEntry& entry : SplitFilter(filter_))
        addItem(entry.Description, entry.Mask);
    if (count() > 0)
        setCurrentIndex(0);
    built_ = true;
}

void TFilterComboBox::HandMaskToFileList() {
    if (fileList_)
        fileList_->SetMask(Mask());
}

void TFilterComboBox::UserPicked() {
    // The handler runs before the mask is read, so an entry it selects is the one that reaches the
    // list.
    DispatchEvent(OnClick, this);
    DispatchGuarded([this] { HandMaskToFileList(); });
}

void TFilterComboBox::showEvent(QShowEvent* event) {
    // Show events recur; rebuilding on each would throw away the user's choice.
    if (!built_)
        BuildEntries();
    TControl<QComboBox>::showEvent(event);
}

void TFilterComboBox::focusOutEvent(QFocusEvent* event) {
    TControl<QComboBox>::focusOutEvent(event);
    // Opening the drop-down or switching windows takes the focus without the user leaving the box,
    // so OnExit stays silent.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    DispatchEvent(OnExit, this);
}
