#include "CrispPixmaps.h"

#include <QCache>
#include <QImage>

namespace {

// The copies an icon carries besides the picture itself: enough for the
// common integer scale factors; Qt scales the nearest one for any other.
constexpr int kCrispFactors[] = {2, 3};

// Pictures of the lists and selectors: a handful in all, so a small cache
// keeps every one of them.
constexpr int kRememberedIcons = 64;

} // namespace

QPixmap CrispScaled(const QPixmap& picture, int factor) {
    if (factor < 2 || picture.isNull())
        return picture;
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage scaled(source.size() * factor, QImage::Format_ARGB32);
    // Written out rather than left to QImage::scaled, whose sampling is not
    // promised to land on whole blocks.
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            to[x] = from[x / factor];
    }
    scaled.setDevicePixelRatio(factor);
    return QPixmap::fromImage(scaled);
}

void AddCrispPixmaps(QIcon& icon, const QPixmap& picture, QIcon::Mode mode) {
    if (picture.isNull())
        return;
    icon.addPixmap(picture, mode);
    for (int factor : kCrispFactors)
        icon.addPixmap(CrispScaled(picture, factor), mode);
}

QIcon CrispIcon(const QPixmap& picture) {
    // Only the GUI thread paints, so one cache serves every caller.
    static QCache<qint64, QIcon> remembered(kRememberedIcons);
    if (const QIcon* icon = remembered.object(picture.cacheKey()))
        return *icon;
    QIcon icon;
    AddCrispPixmaps(icon, picture, QIcon::Normal);
    if (!picture.isNull())
        remembered.insert(picture.cacheKey(), new QIcon(icon));
    return icon;
}
