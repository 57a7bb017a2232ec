/*
 * Translates errno values to I/O error codes in one switch. Where that gives 0, InOutErrorForErrno
 * keeps the errno itself in a generic error, so RaiseForErrno has something to throw for any
 * value.
 */
#include "ErrorCodes.h"

#include <base/InOutErrorCode.h>

#include <cerrno>

int ErrorCodeForErrno(int error) {
    switch (error) {
    case ENOENT:
        return ioFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return ioPathNotFound;
    case EMFILE:
    case ENFILE:
        return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return ioAccessDenied;
    case ENOSPC:
        return ioDiskFull;
    default:
        return 0;
    }
}

EInOutError InOutErrorForErrno(int error) {
    const int code = ErrorCodeForErrno(error);
    return code != 0 ? EInOutError(code) : EInOutError::Generic(error);
}

void RaiseForErrno(int error) {
    throw InOutErrorForErrno(error);
}
