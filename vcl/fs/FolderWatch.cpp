#include "FolderWatch.h"

#include "WatchPause.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Also the folder's own attributes, which the entries' come with.
constexpr uint32_t kWatchedEvents = kNameEvents | IN_ATTRIB;
// The events that say the folder itself is gone. IN_IGNORED follows each of
// them, and also comes alone when the kernel drops the watch on its own.
constexpr uint32_t kGoneEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

std::atomic<int> initFault = 0;
std::atomic<int> addWatchFault = 0;

int InotifyInit() {
    if (initFault != 0) {
        errno = initFault;
        return -1;
    }
    return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

int InotifyAddWatch(int inotifyFd, int folderFd, uint32_t events) {
    if (addWatchFault != 0) {
        errno = addWatchFault;
        return -1;
    }
    // The folder's own inode, whatever path leads there now, and a path of
    // any length.
    const std::string path = "/proc/self/fd/" + std::to_string(folderFd);
    return ::inotify_add_watch(inotifyFd, path.c_str(), events);
}

// Says once per run that folders are not followed, and why.
void NoteNoLiveUpdates(const char* what, int error) {
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    std::fprintf(stderr, "brivane: %s: %s; folders are shown without live updates\n", what,
                 std::strerror(error));
}

} // namespace

TFolderWatchSetup::TFolderWatchSetup(int folderFd, TAttributes attributes)
    : folder_(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0)) {
    inotify_.Reset(InotifyInit());
    if (inotify_.Get() < 0) {
        error_ = errno;
        if (error_ == EMFILE || error_ == ENFILE || error_ == ENOMEM)
            refusal_ = "no inotify instance left (fs.inotify.max_user_instances)";
        return;
    }
    const bool later = attributes == TAttributes::Later;
    watch_ = InotifyAddWatch(inotify_.Get(), folderFd, later ? kNameEvents : kWatchedEvents);
    error_ = watch_ < 0 ? errno : 0;
    // Asked once its names are followed: a change of its attributes after
    // this shows when they are followed too.
    struct stat folderStatus {};
    const bool folderKnown = ::fstat(folderFd, &folderStatus) == 0;
    if (watch_ >= 0 && later && folderKnown)
        attributesAtStart_ = TFolderAttributes::Of(folderStatus);
    // The folder above tells when a folder that is still open is removed; "/"
    // has none.
    const TFileDescriptor above(::openat(folderFd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat aboveStatus {};
    const bool noneAbove =
        above.Get() < 0 || !folderKnown || ::fstat(above.Get(), &aboveStatus) != 0 ||
        (folderStatus.st_dev == aboveStatus.st_dev && folderStatus.st_ino == aboveStatus.st_ino);
    if (watch_ >= 0 && !noneAbove) {
        parentWatch_ = InotifyAddWatch(inotify_.Get(), above.Get(), IN_DELETE | IN_ONLYDIR);
        if (parentWatch_ < 0) {
            error_ = errno;
            watch_ = -1;
        }
    }
    if (watch_ < 0 && (error_ == ENOSPC || error_ == ENOMEM))
        refusal_ = "no inotify watch left (fs.inotify.max_user_watches)";
}

TFolderWatch::TFolderWatch(int folderFd, QObject* parent)
    : TFolderWatch(TFolderWatchSetup(folderFd), parent) {}

TFolderWatch::TFolderWatch(TFolderWatchSetup setup, QObject* parent)
    : QObject(parent), folder_(std::move(setup.folder_)), inotifyFd_(setup.inotify_.Release()),
      watch_(setup.watch_), parentWatch_(setup.parentWatch_),
      attributesAtStart_(setup.attributesAtStart_) {
    if (setup.refusal_)
        NoteNoLiveUpdates(setup.refusal_, setup.error_);
    if (watch_ < 0) {
        StopWatching();
        return;
    }
    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    connect(delay_, &QTimer::timeout, this, &TFolderWatch::Deliver);
    notifier_ = std::make_unique<QSocketNotifier>(inotifyFd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TFolderWatch::ReadEvents);
    // Once the event loop runs: a window shows first.
    if (attributesAtStart_)
        QTimer::singleShot(0, this, &TFolderWatch::FollowAttributes);
}

void TFolderWatch::FollowAttributes() {
    if (watch_ < 0 || attributing_.joinable())
        return;
    attributing_ = std::thread([this, inotifyFd = inotifyFd_, folderFd = folder_.Get()] {
        // The same watch, with the attributes added to what it follows.
        InotifyAddWatch(inotifyFd, folderFd, kWatchedEvents | IN_MASK_ADD);
        QMetaObject::invokeMethod(this, &TFolderWatch::AttributesWatched, Qt::QueuedConnection);
    });
}

void TFolderWatch::AttributesWatched() {
    if (!attributing_.joinable())
        return; // stopped watching meanwhile
    attributing_.join();
    const std::optional<TFolderAttributes> now = TFolderAttributes::Of(folder_.Get());
    if (!now || attributesAtStart_->ChangedBy(*now)) {
        gathered_.ReadAgain = true;
        DeliverSoon();
    }
    attributesAtStart_.reset();
    emit AttributesFollowed();
}

TFolderWatch::~TFolderWatch() {
    StopWatching();
}

bool TFolderWatch::IsRemoved() const {
    struct stat status {};
    return ::fstat(folder_.Get(), &status) == 0 && status.st_nlink == 0;
}

bool TFolderWatch::IsWatching() const {
    return watch_ >= 0;
}

void TFolderWatch::StopWatching() {
    // It uses both descriptors.
    if (attributing_.joinable())
        attributing_.join();
    notifier_.reset();
    if (inotifyFd_ >= 0)
        ::close(inotifyFd_); // drops the watch with it
    inotifyFd_ = -1;
    watch_ = -1;
    parentWatch_ = -1;
    folder_.Reset(-1);
}

void TFolderWatch::ReadEvents() {
    // Large enough for many events at once; each is aligned as the kernel
    // writes it.
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    while (inotifyFd_ >= 0) {
        const ssize_t count = ::read(inotifyFd_, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // EAGAIN: all read
        for (ssize_t at = 0; at < count;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if (event.wd == parentWatch_ && event.wd >= 0) {
                if ((event.mask & IN_DELETE) && (event.mask & IN_ISDIR) && IsRemoved())
                    gathered_.FolderGone = true;
            } else if (event.mask & IN_Q_OVERFLOW)
                gathered_.ReadAgain = true;
            else if (event.mask & kGoneEvents)
                gathered_.FolderGone = true;
            else if (event.len > 0)
                Gather(RawName(name, ::strnlen(name, event.len)));
            else if (IsRemoved())
                gathered_.FolderGone = true;
            else
                gathered_.ReadAgain = true; // the folder's own attributes
        }
    }
    if (gathered_.FolderGone)
        StopWatching();
    DeliverSoon();
}

void TFolderWatch::DeliverSoon() {
    if (!gathered_.Empty() && !delay_->isActive())
        delay_->start(kDeliveryDelayMs);
}

void TFolderWatch::Gather(RawName name) {
    if (gathered_.ReadAgain)
        return; // the whole folder is read again anyway
    gathered_.Names.insert(std::move(name));
    if (gathered_.Names.size() > kMostNames) {
        gathered_.Names.clear();
        gathered_.ReadAgain = true;
    }
}

void TFolderWatch::Deliver() {
    if (gathered_.Empty())
        return;
    if (TWatchPause::Active()) {
        if (!held_) {
            held_ = true;
            TWatchPause::AfterPause(this, [this] {
                held_ = false;
                Deliver();
            });
        }
        return;
    }
    const TFolderChanges changes = std::exchange(gathered_, {});
    emit Changed(changes);
}

void SetFolderWatchFaultForTesting(int initError, int addWatchError) {
    initFault = initError;
    addWatchFault = addWatchError;
}
