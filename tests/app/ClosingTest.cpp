// Closing the window ends the program, whatever else is open: the help
// window, opened by its access key or its button, goes with it, and the
// event loop ends, by every way of closing the window.

#include "WindowFixture.h"

#include <help/HelpViewer.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <functional>

using Closing = WindowTest;

namespace {

// Runs the event loop as the program does, doing `action` from inside it;
// whether the loop ended by itself within a few seconds.
bool LoopEndsAfter(const std::function<void()>& action) {
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QTimer::singleShot(0, action);
    QApplication::exec();
    return !timedOut;
}

} // namespace

TEST_F(Closing, TheWindowClosedEndsTheProgramAndTakesTheHelpWithIt) {
    const struct {
        const char* locale;
        const char* opened; // how the help opened
        std::function<void(TForm1&)> openHelp;
        const char* closed; // how the window closed
        std::function<void(TForm1&)> close;
    } rows[] = {
        {"fr_FR.UTF-8", "Alt+A", [](TForm1& w) { QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier); },
         "Alt+F", [](TForm1& w) { QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier); }},
        {"fr_FR.UTF-8", "the button",
         [](TForm1& w) { QTest::mouseClick(w.AideBtn, Qt::LeftButton); }, "the Close button",
         [](TForm1& w) { QTest::mouseClick(w.FerBtn, Qt::LeftButton); }},
        {"fr_FR.UTF-8", "Alt+A", [](TForm1& w) { QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier); },
         "the window manager", [](TForm1& w) { w.windowHandle()->close(); }},
        {"en_US.UTF-8", "Alt+H", [](TForm1& w) { QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier); },
         "Alt+O", [](TForm1& w) { QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier); }},
        {"en_US.UTF-8", "the button",
         [](TForm1& w) { QTest::mouseClick(w.AideBtn, Qt::LeftButton); }, "the window manager",
         [](TForm1& w) { w.windowHandle()->close(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + ": help by " + row.opened + ", closed by " +
                     row.closed);
        OpenWindow(row.locale);
        row.openHelp(*window);
        THelpViewer* help = window->findChild<THelpViewer*>();
        ASSERT_TRUE(help && help->isVisible()) << "no help window";
        window->activateWindow();
        Settle();
        EXPECT_TRUE(LoopEndsAfter([&] { row.close(*window); })) << "the program runs on";
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(help->isVisible()) << "the help window stayed";
        CloseWindow();
    }
}
