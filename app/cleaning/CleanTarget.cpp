#include "CleanTarget.h"

#include <base/InOutErrorCode.h>
#include <fs/DeleteFile.h>
#include <fs/ErrorCodes.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// From this many entries on, a second thread deletes beside the caller: the
// checks of one entry then run while another is being unlinked, and the
// thread's start costs less than a few deletions.
constexpr std::size_t kSharedFrom = 1024;
// How far the helper may run ahead of what the listener heard: a stop asked
// while the caller is busy elsewhere (painting the progress, say) comes
// within that many entries of where the user saw the cleaning.
constexpr std::size_t kLeadAtMost = 128;

enum class TFate : std::uint8_t { Pending, Deleted, Refused, PassedOver };

// Deletes the entry `index` of `target` after its checks; `name` is the
// caller's buffer (the target packs the names without an end).
TFate DeleteOne(const TCleaningTarget& target, std::size_t index, RawName& name,
                std::optional<EInOutError>& refusal) {
    name.assign(target.Name(index));
    try {
        DeleteEntry(target.Folder(), name, {target.Inode(index), target.Kind(index)});
    } catch (const EInOutError& failure) {
        // Gone: as the user wanted, unless it was picked by name.
        if (failure.ErrorCode() == ioFileNotFound && target.Way() != TCleaningTarget::TWay::Chosen)
            return TFate::PassedOver;
        refusal = failure;
        return TFate::Refused;
    }
    return TFate::Deleted;
}

// Tells the listener what became of one entry.
void Tell(TFate fate, std::string_view name, const std::optional<EInOutError>& refusal,
          TCleaningListener& listener, TCleaningOutcome& outcome) {
    if (fate == TFate::Deleted) {
        ++outcome.Deleted;
        listener.Deleted(name);
    } else if (fate == TFate::Refused) {
        ++outcome.Refused;
        listener.Refused(name, *refusal);
    }
}

TCleaningOutcome CleanAlone(const TCleaningTarget& target, TCleaningListener& listener) {
    TCleaningOutcome outcome;
    RawName name;
    for (std::size_t index = 0; index < target.Size(); ++index) {
        if (listener.StopAsked()) {
            outcome.Stopped = true;
            break;
        }
        std::optional<EInOutError> refusal;
        const TFate fate = DeleteOne(target, index, name, refusal);
        Tell(fate, name, refusal, listener, outcome);
    }
    return outcome;
}

// The caller and a helper take the entries one at a time, in the target's
// order, each entry checked just before it goes on the thread that deletes
// it. The listener hears of every entry on the caller's thread, in the
// target's order. A stop lets the entries in hand finish: what is gone is
// always the target's first entries, refusals aside, and all of it is told.
class TSharedCleaning {
public:
    TSharedCleaning(const TCleaningTarget& target, TCleaningListener& listener)
        : target_(target), listener_(listener), fates_(target.Size()) {}

    TCleaningOutcome Run() {
        {
            std::jthread helper([this](const std::stop_token& stop) { Help(stop); });
            const TLetGo letGo{heard_}; // before the helper is joined, however this ends
            RawName name;
            for (;;) {
                if (listener_.StopAsked()) {
                    outcome_.Stopped = true;
                    helper.request_stop();
                    break;
                }
                if (!TakeOne(name))
                    break;
                TellDone();
            }
        } // the helper is done with the entry in its hand
        TellDone();
        return outcome_;
    }

private:
    static constexpr std::size_t kEnding = static_cast<std::size_t>(-1);

    // Lets the helper go on to the end, or to its stop, whatever held it back.
    struct TLetGo {
        std::atomic<std::size_t>& Heard;
        ~TLetGo() {
            Heard.store(kEnding, std::memory_order_release);
            Heard.notify_one();
        }
    };

    void Help(const std::stop_token& stop) {
        RawName name;
        while (!stop.stop_requested()) {
            const std::size_t heard = heard_.load(std::memory_order_acquire);
            const std::size_t next = next_.load(std::memory_order_relaxed);
            if (heard != kEnding && next >= heard + kLeadAtMost) {
                heard_.wait(heard, std::memory_order_acquire);
                continue;
            }
            if (!TakeOne(name))
                return;
        }
    }

    // Deletes the next entry no one took yet; false when none is left.
    bool TakeOne(RawName& name) {
        const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
        if (index >= target_.Size())
            return false;
        std::optional<EInOutError> refusal;
        const TFate fate = DeleteOne(target_, index, name, refusal);
        if (refusal) {
            const std::lock_guard lock(refusalsLock_);
            refusals_.emplace(index, *refusal);
        }
        fates_[index].store(fate, std::memory_order_release);
        return true;
    }

    // Tells, in order, what became of every entry done so far.
    void TellDone() {
        for (; told_ < fates_.size(); ++told_) {
            const TFate fate = fates_[told_].load(std::memory_order_acquire);
            if (fate == TFate::Pending)
                break;
            std::optional<EInOutError> refusal;
            if (fate == TFate::Refused) {
                const std::lock_guard lock(refusalsLock_);
                const auto found = refusals_.find(told_);
                refusal = found->second;
                refusals_.erase(found);
            }
            Tell(fate, target_.Name(told_), refusal, listener_, outcome_);
        }
        if (heard_.load(std::memory_order_relaxed) != told_) {
            heard_.store(told_, std::memory_order_release);
            heard_.notify_one();
        }
    }

    const TCleaningTarget& target_;
    TCleaningListener& listener_;
    std::vector<std::atomic<TFate>> fates_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex refusalsLock_;
    std::map<std::size_t, EInOutError> refusals_;
    std::size_t told_ = 0;
    std::atomic<std::size_t> heard_ = 0; // told_, for the helper to see
    TCleaningOutcome outcome_;
};

} // namespace

TCleaningOutcome CleanTarget(const TCleaningTarget& target, TCleaningListener& listener) {
    const int error = target.ReadError() != 0 ? target.ReadError() : target.Folder().ReadError();
    if (error != 0) {
        TCleaningOutcome outcome;
        ++outcome.Refused;
        listener.Refused({}, InOutErrorForErrno(error));
        return outcome;
    }
    if (target.Size() < kSharedFrom || DeletionFaultSetForTesting())
        return CleanAlone(target, listener);
    return TSharedCleaning(target, listener).Run();
}
