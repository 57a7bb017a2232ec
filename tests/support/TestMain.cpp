// Runs the tests inside a Qt application on the offscreen platform, with the
// program's application object in place.

#include "ModalDialogs.h"

#include <core/Application.h>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication qtApplication(argc, argv);
    TApplication application;
    application.SetTitle(QStringLiteral("Brivane"));
    application.SetHelpFile(QStringLiteral("Brivane.HLP"));
    ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
