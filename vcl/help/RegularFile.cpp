/*
 * Reads a file into memory under a size limit, reporting failure as text in the result. The path
 * is opened once, and type and size are then asked of the open descriptor, so the checks and the
 * reading concern the same file even if the path is replaced meanwhile.
 */
#include "RegularFile.h"

#include <base/FileDescriptor.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString OpenError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("fichier introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case ENAMETOOLONG:
        return QStringLiteral("nom de fichier trop long");
    default:
        return QStringLiteral("erreur E/S %1").arg(error);
    }
}

QString TooLarge(qsizetype maxSize) {
    return QStringLiteral("fichier trop grand (plus de %1 octets)").arg(maxSize);
}

} // namespace

TFileContents ReadRegularFile(const QString& path, qsizetype maxSize) {
    TFileContents result;
    // The system call would stop at a NUL and open the file named by the part before it.
    if (path.isEmpty() || path.contains(QChar(0))) {
        result.Error = QStringLiteral("nom de fichier incorrect");
        return result;
    }
    // O_NONBLOCK: opening a fifo for reading would otherwise wait for a writer.
    const TFileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) {
        result.Error = OpenError(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        result.Error = OpenError(errno);
        return result;
    }
    // A folder can be opened for reading, so it is caught here; tested first to get its own
    // message.
    if (S_ISDIR(status.st_mode)) {
        result.Error = QStringLiteral("c'est un dossier");
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.Error = QStringLiteral("ce n'est pas un fichier ordinaire");
        return result;
    }
    if (status.st_size > maxSize) {
        result.Error = TooLarge(maxSize);
        return result;
    }

    // The file may still grow while it is read: read one byte past the limit
    // at most, and refuse the file if that byte comes.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype length = 0;
    for (;;) {
        // A full buffer within the limit doubles, up to maxSize + 1: with a limit of 100, 61
        // becomes 101. It thus always gains room, and read is never asked for 0 bytes, whose
        // result would look like the end.
        if (length == bytes.size()) {
            if (length > maxSize) {
                result.Error = TooLarge(maxSize);
                return result;
            }
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxSize + 1));
        }
        const ssize_t got =
            ::read(file.Get(), bytes.data() + length, static_cast<size_t>(bytes.size() - length));
        // A signal interrupted the call before any byte came; it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.Error = QStringLiteral("erreur de lecture (erreur E/S %1)").arg(errno);
            return result;
        }
        if (got == 0)
            break;
        length += got;
    }
    // Drops the tail that was never filled.
    bytes.truncate(length);
    result.Bytes = std::move(bytes);
    return result;
}
