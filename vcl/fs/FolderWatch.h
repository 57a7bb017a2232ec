#pragma once
// Follows one folder on disk through inotify: which of its entries changed,
// and whether the folder itself went away. It takes two of the kernel's
// watches: one on the folder, one on the folder above it (where the removal
// of a folder still open, such as the current directory, shows).
//
// Changes are gathered, not handed over one by one: the first one met starts
// a short delay (kDeliveryDelayMs), and everything met until it ends arrives
// in one Changed signal. The kernel's descriptor is read when it has
// something to say (a QSocketNotifier), so a folder where nothing happens
// costs no wake-up at all. A file system that reports no changes (some
// network and FUSE ones) simply never signals.
//
// When the kernel has no watch or inotify instance left for us (ENOSPC from
// inotify_add_watch, EMFILE from inotify_init1), the watch follows nothing,
// IsWatching() is false, and one line on standard error says why, once per
// run: everything else works as before, without live updates.

#include "FolderAttributes.h"
#include "RawName.h"

#include <base/FileDescriptor.h>

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <thread>

class QSocketNotifier;
class QTimer;

// What changed in a watched folder since the last delivery.
struct TFolderChanges {
    // Entries created, removed, renamed to or from, or whose attributes
    // changed (permissions, owner, times of a link...). What happened first
    // and what came after are not told apart: re-check each name on disk.
    std::set<RawName> Names;
    // Changes were lost (the kernel's queue overflowed), more names changed
    // than are kept (TFolderWatch::kMostNames), or the folder's own
    // attributes changed: read the whole folder again. Names may then be
    // missing.
    bool ReadAgain = false;
    // The folder itself was removed, renamed or moved away, or its volume
    // unmounted. Nothing more is delivered after this, and the rest of what
    // came with it does not matter.
    bool FolderGone = false;

    bool Empty() const { return Names.empty() && !ReadAgain && !FolderGone; }
};
Q_DECLARE_METATYPE(TFolderChanges)

// The kernel's side of a folder watch: the inotify instance and its two
// watches, made without Qt and on any thread, so that a folder can be
// watched from before it is first read: whatever changes after that is then
// told. A TFolderWatch takes it over, on the thread that runs the event
// loop; one that is never taken over closes what it holds.
class TFolderWatchSetup {
public:
    enum class TAttributes {
        Now,
        // Entries' attributes are followed only once the TFolderWatch that
        // takes the setup over is running. Asking the kernel for them makes
        // it visit every entry of the folder it has in memory (a hundredth of
        // a second per 100,000), which a window opening on a large folder
        // would otherwise wait for. Nothing goes unseen: see
        // TFolderWatch::AttributesFollowed.
        Later,
    };

    explicit TFolderWatchSetup(int folderFd, TAttributes attributes = TAttributes::Now);
    TFolderWatchSetup(TFolderWatchSetup&&) noexcept = default;
    TFolderWatchSetup& operator=(TFolderWatchSetup&&) noexcept = default;

private:
    friend class TFolderWatch;

    TFileDescriptor folder_;
    TFileDescriptor inotify_{-1};
    int watch_ = -1;
    int parentWatch_ = -1; // none for "/"
    // Why the kernel refused, told once taken over; null when it did not.
    const char* refusal_ = nullptr;
    int error_ = 0;
    // With TAttributes::Later: the folder's own attributes when its names
    // began to be followed.
    std::optional<TFolderAttributes> attributesAtStart_;
};

class TFolderWatch : public QObject {
    Q_OBJECT
public:
    // The delay, from the first change met, after which changes are delivered.
    static constexpr int kDeliveryDelayMs = 50;
    // More names than this changed before a delivery, as when a cleaning
    // or another program removes thousands of files, are not kept: the
    // delivery asks for the folder to be read again, once, which costs less
    // than looking at each name.
    static constexpr std::size_t kMostNames = 256;

    // Watches the folder that `folderFd` (any descriptor of it, O_PATH
    // included) stands for, whatever its path is or becomes; keeps a
    // descriptor of its own.
    explicit TFolderWatch(int folderFd, QObject* parent = nullptr);
    // Takes over a watch set up beforehand.
    explicit TFolderWatch(TFolderWatchSetup setup, QObject* parent = nullptr);
    ~TFolderWatch() override;
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    // False when the kernel refused to watch (see above), and once the folder
    // went away.
    bool IsWatching() const;

signals:
    // Never raised while a TWatchPause lives (WatchPause.h): what is met
    // meanwhile comes once the pause is over.
    void Changed(const TFolderChanges& changes);
    // Raised once by a watch set up with TAttributes::Later, when the
    // attributes of the folder's entries are followed from then on: any of
    // them that changed before went unseen, so what was shown of them is to
    // be asked for again. A change of the folder's own attributes meanwhile
    // is not lost: it comes through Changed as ReadAgain.
    void AttributesFollowed();

private:
    void ReadEvents();
    void Gather(RawName name);
    // A folder still open somewhere (our own descriptor, a process standing
    // in it) outlives its removal, which the kernel then tells only as a
    // change of its attributes: its link count fell to 0.
    bool IsRemoved() const;
    void Deliver();
    // Delivers what is gathered once the delay has passed, unless it is
    // already waiting.
    void DeliverSoon();
    void StopWatching();
    // Asks the kernel for the entries' attributes too, on a thread of its
    // own, then AttributesWatched() on this one.
    void FollowAttributes();
    void AttributesWatched();

    TFileDescriptor folder_;
    int inotifyFd_ = -1;
    int watch_ = -1;
    int parentWatch_ = -1; // none for "/"
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer* delay_ = nullptr;
    TFolderChanges gathered_;
    bool held_ = false; // a delivery waits for the end of a pause
    std::optional<TFolderAttributes> attributesAtStart_;
    std::thread attributing_; // asking for the attributes
};

// Tests reach the kernel's refusals: while set, inotify_init1 fails with
// `initError` and inotify_add_watch with `addWatchError`, when not 0.
void SetFolderWatchFaultForTesting(int initError, int addWatchError);
