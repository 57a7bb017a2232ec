#pragma once
// Deleting a fixed target (CleaningTarget.h), one entry at a time, in the
// target's order, through the target's own descriptor of its folder; a large
// target is shared with a second thread, which takes the next entry while
// one is being deleted, so that two neighbours may go in either order. Each
// entry is checked just before it goes, on the thread that deletes it
// (DeleteFile.h):
// - gone, or its name now standing for another file: passed over; a chosen
//   file is reported as not found (code 2);
// - a folder or a link to a folder: refused (code 5), left in place with all
//   it holds;
// - a read-only file (no write bit in its mode): refused (code 5);
// - anything else goes for good, a link as a link.
// A refused entry stays and the cleaning goes on with the next. A folder that
// could not be read when the target was fixed, or can no longer be read
// (removed meanwhile), is refused as a whole and nothing in it is touched.
//
// Nothing else can end a cleaning early but the listener asking it to stop,
// which it does after the entries in hand: a target is finite and fixed, so
// every cleaning ends, and what a stopped one deleted is the target's first
// entries, refusals aside.
//
// The listener is called on the caller's thread only, in the target's order,
// once for every entry deleted or refused, a stopped cleaning included.

#include "CleaningTarget.h"

#include <base/Exception.h>

#include <cstdint>
#include <string_view>

// What a cleaning tells as it goes, and whom it asks whether to go on.
class TCleaningListener {
public:
    virtual ~TCleaningListener() = default;
    // `name` is gone.
    virtual void Deleted(std::string_view name) = 0;
    // `name` stays, for the reason `failure` gives; an empty name stands for
    // the folder itself.
    virtual void Refused(std::string_view name, const EInOutError& failure) = 0;
    // Asked before each entry: true ends the cleaning there.
    virtual bool StopAsked() = 0;
};

struct TCleaningOutcome {
    std::int64_t Deleted = 0;
    std::int64_t Refused = 0;
    bool Stopped = false;
};

TCleaningOutcome CleanTarget(const TCleaningTarget& target, TCleaningListener& listener);
