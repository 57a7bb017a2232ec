/*
 * Narrows a drag's MIME data to one local folder: each check that fails ends in nullopt, and stat
 * runs last, on the decoded path.
 */
#include "DroppedFolder.h"

#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

std::optional<RawName> DroppedFolder(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return std::nullopt;
    const QUrl& url = urls.front();
    if (url.scheme() != QLatin1String("file") ||
        !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    // The bytes on disk, which need not be UTF-8.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    // Going through Latin-1 and percent decoding keeps the raw bytes: "%E9" becomes the single
    // byte 0xE9.
    RawName path = QByteArray::fromPercentEncoding(encoded).toStdString();
    struct stat status {};
    if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode))
        return std::nullopt;
    return path;
}
