#include "DriveComboBox.h"

#include "DirectoryListBox.h"
#include "VolumeGlyphs.h"

#include <base/Exception.h>
#include <core/Dispatch.h>
#include <fs/CurrentDirectory.h>
#include <graphics/CrispPixmaps.h>

#include <QFocusEvent>
#include <QIcon>
#include <QSignalBlocker>

#include <algorithm>

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : TDriveComboBox(parent, TVolumeSource(&MountedVolumes)) {}

TDriveComboBox::TDriveComboBox(QWidget* parent, std::vector<TVolume> volumes)
    : TDriveComboBox(parent, TVolumeSource([volumes = std::move(volumes)] { return volumes; })) {}

TDriveComboBox::TDriveComboBox(QWidget* parent, TVolumeSource source)
    : TControl<QComboBox>(parent), source_(std::move(source)) {
    setEditable(false);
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
    return volumes_[static_cast<std::size_t>(selected_)].MountPoint;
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
    for (const TVolume& volume : volumes_)
        addItem(CrispIcon(VolumeGlyph(volume.Kind)), EntryText(volume));
}

void TDriveComboBox::ListVolumes(std::vector<TVolume> volumes) {
    volumes_ = std::move(volumes);
    currentFolders_.clear();
    for (const TVolume& volume : volumes_)
        currentFolders_.push_back(volume.MountPoint);
    AddEntries();
    const RawName cwd = CurrentDirectory();
    if (const TVolume* volume = VolumeOf(volumes_, cwd)) {
        const auto index = static_cast<std::size_t>(volume - volumes_.data());
        currentFolders_[index] = cwd;
        SelectVolume(static_cast<int>(index));
    } else {
        SelectVolume(-1);
    }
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
    if (std::equal(fresh.begin(), fresh.end(), volumes_.begin(), volumes_.end(), same))
        return;

    std::vector<RawName> folders;
    folders.reserve(fresh.size());
    for (const TVolume& volume : fresh) {
        const auto kept = std::find_if(volumes_.begin(), volumes_.end(), [&](const TVolume& old) {
            return old.MountPoint == volume.MountPoint;
        });
        folders.push_back(kept == volumes_.end()
                              ? volume.MountPoint
                              : currentFolders_[static_cast<std::size_t>(kept - volumes_.begin())]);
    }
    const RawName drive = Drive();
    volumes_ = std::move(fresh);
    currentFolders_ = std::move(folders);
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
    const auto still = std::find_if(volumes_.begin(), volumes_.end(), [&](const TVolume& volume) {
        return volume.MountPoint == drive;
    });
    if (still != volumes_.end())
        SelectVolume(static_cast<int>(still - volumes_.begin()));
}

void TDriveComboBox::VolumeChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= volumes_.size() || index == selected_)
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
    const RawName folder = currentFolders_[index]; // a copy: following the tree rewrites it
    const RawName& mountPoint = volumes_[index].MountPoint;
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
    const TVolume* volume = VolumeOf(volumes_, directory);
    if (!volume)
        return;
    const auto index = static_cast<std::size_t>(volume - volumes_.data());
    currentFolders_[index] = directory;
    SelectVolume(static_cast<int>(index));
}

void TDriveComboBox::SelectVolume(int index) {
    selected_ = index;
    if (currentIndex() != index)
        setCurrentIndex(index);
}
