/*
 * Builds the icon by copying raw RGBA pixels from a resource into an image, giving a null icon
 * when the resource cannot be opened or has another size.
 */
#include "ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstring>
#include <utility>

namespace {

constexpr int kSide = 48;
constexpr qsizetype kBytesPerPixel = 4; // red, green, blue, alpha

} // namespace

QIcon ProgramIcon() {
    QFile file(QStringLiteral(":/brivane/brivane-48.rgba"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    // Exactly 48 × 48 × 4 = 9216 bytes, so the copies below never read past the end.
    if (pixels.size() != kSide * kSide * kBytesPerPixel)
        return {};
    QImage image(kSide, kSide, QImage::Format_RGBA8888);
    const qsizetype rowBytes = kSide * kBytesPerPixel;
    for (int y = 0; y < kSide; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * rowBytes, rowBytes);
    return QIcon(QPixmap::fromImage(std::move(image)));
}
