// The least Qt program whose window shows one line of text in a QLabel: the
// yardstick for Brivane's start-up time that pays what any window with text
// pays before it shows. The window takes the size of its text, so the label
// measures the text first, which loads the fonts, as Brivane's captions that
// size themselves to their text do; and the label wakes the accessibility
// bridge. least_qt_program.cpp is the same window without text.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Outil de nettoyage de Fichiers inutilisés"));
    window.setWindowTitle(QStringLiteral("Least text"));
    window.show();
    return application.exec();
}
