// The window's icon: the picture the desktop is given, pixel for pixel.

#include <app/ProgramIcon.h>

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(ProgramIcon, HasEveryPixelOfThePackagedPicture) {
    const QImage packaged(QStringLiteral(BRIVANE_PACKAGED_ICON));
    ASSERT_EQ(packaged.size(), QSize(48, 48));
    const QIcon icon = ProgramIcon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    const QImage shown = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              packaged.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
