// The least Qt program that shows one window: the yardstick for Brivane's
// start-up time.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Least"));
    window.resize(456, 346);
    window.show();
    return application.exec();
}
