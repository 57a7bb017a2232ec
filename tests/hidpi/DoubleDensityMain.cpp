// Runs the tests inside a Qt application on the offscreen platform at scale
// factor 2, with the program's application object in place.

#include "ModalDialogs.h"

#include <core/Application.h>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication qtApplication(argc, argv);
    TApplication application;
    application.SetTitle(QStringLiteral("Brivane"));
    ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
