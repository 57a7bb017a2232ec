// Saves the whole screen of the X display as a PNG: screen_grab FILE.
// Runs inside the same Xvfb display as the program it photographs.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_grab FILE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The grab must be in device pixels, whatever the caller's scale factor.
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication application(argc, argv);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screen_grab: could not grab or save the screen\n");
        return 1;
    }
    return 0;
}
