#pragma once
// The drive selector: a drop-down list, without an edit field, of the
// machine's mounted volumes, each behind the picture of its kind and shown as
// "label (mount point)", or as the mount point alone when it has no label.
//
// Each volume remembers its current folder during the run: at first the
// process's current directory for the volume that holds it, the mount point
// for the others. Choosing a volume (mouse or keyboard) moves the linked
// directory tree to that volume's current folder; when the tree moves, the
// selector follows it to the volume of its folder and remembers that folder.
//
// The volumes are listed when the selector is created; the one selected then
// is the volume of the process's current directory. When the folder a volume
// remembers has gone by the time the volume is chosen again, the tree opens
// at the volume's mount point instead.

#include "Volumes.h"

#include <Control.h>
#include <fs/RawName.h>

#include <QComboBox>
#include <QPointer>

#include <vector>

class TDirectoryListBox;

class TDriveComboBox : public TControl<QComboBox> {
    Q_OBJECT
public:
    // Lists the machine's mounted volumes.
    explicit TDriveComboBox(QWidget* parent = nullptr);
    // Lists `volumes` instead, in their order.
    TDriveComboBox(QWidget* parent, std::vector<TVolume> volumes);
    ~TDriveComboBox() override;

    // The mount point of the selected volume; empty when none is selected.
    RawName Drive() const;

    // The tree that choosing a volume moves and that the selector follows;
    // not owned. Setting it selects the volume of the tree's folder, if any.
    TDirectoryListBox* DirList() const;
    void SetDirList(TDirectoryListBox* dirList);

    // The volumes listed, in the order of the entries.
    const std::vector<TVolume>& Volumes() const { return volumes_; }

    // What an entry shows for `volume`.
    static QString EntryText(const TVolume& volume);

private:
    void ListVolumes(std::vector<TVolume> volumes);
    void VolumeChosen(int index);
    void MoveTreeTo(std::size_t index);
    void FollowTree();
    void SelectVolume(int index);

    std::vector<TVolume> volumes_;
    // The current folder of each volume, by the index of its entry.
    std::vector<RawName> currentFolders_;
    // The entry that the tree's folder is on; the box shows another one only
    // while a choice is being carried out.
    int selected_ = -1;
    QPointer<TDirectoryListBox> dirList_;
    QMetaObject::Connection dirListConnection_;
};
