#include "CleanTarget.h"

#include <base/InOutErrorCode.h>
#include <fs/DeleteFile.h>
#include <fs/ErrorCodes.h>

TCleaningOutcome CleanTarget(const TCleaningTarget& target, TCleaningListener& listener) {
    TCleaningOutcome outcome;
    const TFolder& folder = target.Folder();
    const int error = target.ReadError() != 0 ? target.ReadError() : folder.ReadError();
    if (error != 0) {
        ++outcome.Refused;
        listener.Refused({}, InOutErrorForErrno(error));
        return outcome;
    }
    const bool chosen = target.Way() == TCleaningTarget::TWay::Chosen;
    RawName name; // one buffer for every name: the target packs them without an end
    for (std::size_t index = 0; index < target.Size(); ++index) {
        if (listener.StopAsked()) {
            outcome.Stopped = true;
            break;
        }
        name.assign(target.Name(index));
        try {
            DeleteEntry(folder, name, {target.Inode(index), target.Kind(index)});
        } catch (const EInOutError& failure) {
            // Gone: as the user wanted, unless it was picked by name.
            if (failure.ErrorCode() != ioFileNotFound || chosen) {
                ++outcome.Refused;
                listener.Refused(name, failure);
            }
            continue;
        }
        ++outcome.Deleted;
        listener.Deleted(name);
    }
    return outcome;
}
