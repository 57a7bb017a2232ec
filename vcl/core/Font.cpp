/*
 * Turns a TFont into a QFont, replacing two face names with lists of substitutes that Qt tries in
 * order and passing other names through.
 */
#include "Font.h"

#include <QStringList>

namespace {

QStringList FamiliesFor(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Sans Serif")};
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                QStringLiteral("Serif")};
    return {name};
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont result;
    result.setFamilies(FamiliesFor(font.Name));
    // setPixelSize needs a positive value, so the sign is dropped: -11 and 11 both give 11 pixels.
    result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}
