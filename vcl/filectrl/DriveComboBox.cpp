#include "DriveComboBox.h"

#include "DirectoryListBox.h"
#include "VolumeGlyphs.h"
#include <listing/MountTableWatch.h>

#include <base/Exception.h>
#include <core/Dispatch.h>
#include <fs/CurrentDirectory.h>
#include <graphics/CrispPixmaps.h>

#include <QFocusEvent>
#include <QIcon>
#include <QSignalBlocker>

#include <algorithm>

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : TDriveComboBox(parent, TVolumeSource(&MountedVolumes)) {
    connect(new TMountTableWatch(this), &TMountTableWatch::Changed, this, [this] {
        // A volume unmounted under the tree's folder takes the tree above it.
        if (dirList_)
            dirList_->CheckDirectoryStillThere();
        RefreshVolumes();
    });
}

TDriveComboBox::TDriveComboBox(QWidget* parent, std::vector<TVolume> volumes)
    : TDriveComboBox(parent, TVolumeSource([volumes = std::move(volumes)] { return volumes; })) {}

TDriveComboBox::TDriveComboBox(QWidget* parent, TVolumeSource source)
    : TControl<QComboBox>(parent), source_(std::move(source)) {
    setEditable(false);
    // Setting the size makes the combo box build its drop-down list at once;
    // where the style already gives 16 × 16, the list waits for its first
    // opening.
    if (iconSize() != QSize(16, 16))
        setIconSize(QSize(16, 16));
    ListVolumes(source_());
    connect(this, &QComboBox::activated, this, &TDriveComboBox::VolumeChosen);
}

TDriveComboBox::~TDriveComboBox() = default;

QString TDriveComboBox::EntryText(const TVolume& volume) {
    const QString mountPoint = DisplayName(volume.MountPoint);
    if (!volume.HasLabel())
        return mountPoint;
    return volume.Label + QStringLiteral(" (") + mountPoint + QLatin1Char(')');
}

RawName TDriveComboBox::Drive() const {
    if (selected_ < 0)
        return {};
    return entries_[static_cast<std::size_t>(selected_)].Volume.MountPoint;
}

std::vector<TVolume> TDriveComboBox::Volumes() const {
    std::vector<TVolume> volumes;
    volumes.reserve(entries_.size());
    for (const TEntry& entry : entries_)
        volumes.push_back(entry.Volume);
    return volumes;
}

int TDriveComboBox::EntryOf(const RawName& path) const {
    const TEntry* entry =
        HolderOf(entries_, path, [](const TEntry& each) { return each.Volume.MountPoint; });
    return entry ? static_cast<int>(entry - entries_.data()) : -1;
}

TDirectoryListBox* TDriveComboBox::DirList() const {
    return dirList_;
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirList) {
    if (dirList_ == dirList)
        return;
    disconnect(dirListConnection_);
    dirList_ = dirList;
    if (!dirList)
        return;
    dirListConnection_ =
        connect(dirList, &TDirectoryListBox::DirectoryChanged, this, &TDriveComboBox::FollowTree);
    FollowTree();
}

void TDriveComboBox::AddEntries() {
    for (const TEntry& entry : entries_)
        addItem(CrispIcon(VolumeGlyph(entry.Volume.Kind)), EntryText(entry.Volume));
}

void TDriveComboBox::ListVolumes(std::vector<TVolume> volumes) {
    entries_.clear();
    for (TVolume& volume : volumes) {
        RawName mountPoint = volume.MountPoint;
        entries_.push_back({std::move(volume), std::move(mountPoint)});
    }
    AddEntries();
    const RawName cwd = CurrentDirectory();
    const int index = EntryOf(cwd);
    if (index >= 0)
        entries_[static_cast<std::size_t>(index)].CurrentFolder = cwd;
    SelectVolume(index);
}

void TDriveComboBox::showPopup() {
    RefreshVolumes();
    QComboBox::showPopup();
}

void TDriveComboBox::focusInEvent(QFocusEvent* event) {
    // Closing the list gives the focus back: the volumes were read as it opened.
    if (event->reason() != Qt::PopupFocusReason)
        RefreshVolumes();
    QComboBox::focusInEvent(event);
}

void TDriveComboBox::RefreshVolumes() {
    std::vector<TVolume> fresh = source_();
    const auto same = [](const TVolume& a, const TVolume& b) {
        return a.MountPoint == b.MountPoint && a.Label == b.Label && a.Kind == b.Kind &&
               a.Device == b.Device;
    };
    if (std::equal(
            fresh.begin(), fresh.end(), entries_.begin(), entries_.end(),
            [&](const TVolume& volume, const TEntry& entry) { return same(volume, entry.Volume); }))
        return;

    std::vector<TEntry> entries;
    entries.reserve(fresh.size());
    for (TVolume& volume : fresh) {
        const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& old) {
            return old.Volume.MountPoint == volume.MountPoint;
        });
        RawName folder = kept == entries_.end() ? volume.MountPoint : kept->CurrentFolder;
        entries.push_back({std::move(volume), std::move(folder)});
    }
    const RawName drive = Drive();
    entries_ = std::move(entries);
    {
        const QSignalBlocker quiet(this);
        clear();
        AddEntries();
    }
    SelectVolume(-1);
    if (dirList_) {
        FollowTree();
        return;
    }
    const auto still = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& entry) {
        return entry.Volume.MountPoint == drive;
    });
    if (still != entries_.end())
        SelectVolume(static_cast<int>(still - entries_.begin()));
}

void TDriveComboBox::VolumeChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size() || index == selected_)
        return;
    if (!dirList_) {
        selected_ = index;
        return;
    }
    DispatchGuarded([this, index] {
        try {
            MoveTreeTo(static_cast<std::size_t>(index));
        } catch (...) {
            // Back to the volume the tree is still on, before the error box shows.
            FollowTree();
            SelectVolume(selected_);
            throw;
        }
        // The tree announces its move and the selector follows it there; this
        // also covers a move that left the tree where it was.
        FollowTree();
    });
}

void TDriveComboBox::MoveTreeTo(std::size_t index) {
    const RawName folder = entries_[index].CurrentFolder; // a copy: following the tree rewrites it
    const RawName mountPoint = entries_[index].Volume.MountPoint;
    try {
        dirList_->SetDirectory(folder);
    } catch (const EInOutError&) {
        if (folder == mountPoint)
            throw;
        // The folder we left on this volume has gone since, or can no longer
        // be entered: open the volume at its root rather than lock it away.
        dirList_->SetDirectory(mountPoint);
    }
}

void TDriveComboBox::FollowTree() {
    if (!dirList_)
        return;
    const RawName& directory = dirList_->Directory();
    const int index = EntryOf(directory);
    if (index < 0)
        return;
    entries_[static_cast<std::size_t>(index)].CurrentFolder = directory;
    SelectVolume(index);
}

void TDriveComboBox::SelectVolume(int index) {
    selected_ = index;
    if (currentIndex() != index)
        setCurrentIndex(index);
}
