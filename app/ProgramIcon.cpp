#include "ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstring>
#include <utility>

namespace {

constexpr int Side = 48;
constexpr qsizetype BytesPerPixel = 4; // red, green, blue, alpha

} // namespace

QIcon ProgramIcon() {
    QFile file(QStringLiteral(":/brivane/brivane-48.rgba"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    if (pixels.size() != Side * Side * BytesPerPixel)
        return {};
    QImage image(Side, Side, QImage::Format_RGBA8888);
    const qsizetype rowBytes = Side * BytesPerPixel;
    for (int y = 0; y < Side; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * rowBytes, rowBytes);
    return QIcon(QPixmap::fromImage(std::move(image)));
}
