// The least program that links the Qt libraries Brivane links, makes a
// QCoreApplication and exits: the yardstick for a command-line form that has
// nothing to do (bench/command_line_time.sh).

#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return 0;
}
