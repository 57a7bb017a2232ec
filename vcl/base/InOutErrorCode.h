#pragma once
// The codes of failed file operations: what EInOutError carries and names in
// its message, and what the deletion raises. Values the system's errno has no
// code for pass through as the errno itself (see fs/ErrorCodes.h).

enum TInOutErrorCode : int {
    ioFileNotFound = 2,
    ioPathNotFound = 3,
    ioTooManyOpenFiles = 4,
    ioAccessDenied = 5,
    ioReadBeyondEnd = 100,
    ioDiskFull = 101,
    ioInvalidNumber = 106,
};
