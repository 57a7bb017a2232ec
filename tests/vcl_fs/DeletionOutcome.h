#pragma once
// What deleting one entry came to: code 0 when it went, otherwise the code
// and message of the EInOutError raised.

#include <base/Exception.h>
#include <fs/DeleteFile.h>

#include <QString>

#include <ostream>

struct DeletionOutcome {
    int code = 0;
    QString message;
    bool operator==(const DeletionOutcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DeletionOutcome& outcome) {
    return out << outcome.code << " \"" << outcome.message.toStdString() << "\"";
}

inline DeletionOutcome TryDelete(const TFolder& folder, const RawName& name) {
    try {
        DeleteEntry(folder, name);
        return {};
    } catch (const EInOutError& error) {
        return {error.ErrorCode(), error.Message()};
    }
}

inline DeletionOutcome Refused(int code) {
    return {code, EInOutError::MessageFor(code)};
}
