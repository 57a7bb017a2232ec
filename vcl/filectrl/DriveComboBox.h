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
// is the volume of the process's current directory. The machine's volumes
// are read again each time the mount table changes (MountTableWatch.h), and
// any volumes each time the list drops down or the selector takes the focus,
// so that a volume mounted meanwhile (a stick plugged in) appears and one
// unmounted goes; the volumes still there keep the folders they remember. When the folder a
// volume remembers has gone by the time the volume is chosen again, the tree
// opens at the volume's mount point instead.

#include <listing/Volumes.h>

#include <core/Control.h>
#include <fs/RawName.h>

#include <QComboBox>
#include <QPointer>

#include <functional>
#include <vector>

class TDirectoryListBox;

// Where the selector reads the volumes from, each time it lists them.
using TVolumeSource = std::function<std::vector<TVolume>()>;

class TDriveComboBox : public TControl<QComboBox> {
    Q_OBJECT
public:
    // Lists the machine's mounted volumes, following the mount table.
    explicit TDriveComboBox(QWidget* parent = nullptr);
    // Lists the volumes `source` gives instead, in their order.
    TDriveComboBox(QWidget* parent, TVolumeSource source);
    // Lists always the same `volumes`.
    TDriveComboBox(QWidget* parent, std::vector<TVolume> volumes);
    ~TDriveComboBox() override;

    // The mount point of the selected volume; empty when none is selected.
    RawName Drive() const;

    // The tree that choosing a volume moves and that the selector follows;
    // not owned. Setting it selects the volume of the tree's folder, if any.
    TDirectoryListBox* DirList() const;
    void SetDirList(TDirectoryListBox* dirList);

    // The volumes listed, in the order of the entries.
    std::vector<TVolume> Volumes() const;

    // What an entry shows for `volume`.
    static QString EntryText(const TVolume& volume);

    // Drops the list down, read again.
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ListVolumes(std::vector<TVolume> volumes);
    // Reads the volumes again; changes the entries only when they differ.
    void RefreshVolumes();
    void AddEntries();
    void VolumeChosen(int index);
    void MoveTreeTo(std::size_t index);
    void FollowTree();
    void SelectVolume(int index);

    // A volume listed, and the folder it remembers.
    struct TEntry {
        TVolume Volume;
        RawName CurrentFolder;
    };
    // The entry whose volume holds `path`, or -1.
    int EntryOf(const RawName& path) const;

    TVolumeSource source_;
    std::vector<TEntry> entries_;
    // The entry that the tree's folder is on; the box shows another one only
    // while a choice is being carried out.
    int selected_ = -1;
    QPointer<TDirectoryListBox> dirList_;
    QMetaObject::Connection dirListConnection_;
};
