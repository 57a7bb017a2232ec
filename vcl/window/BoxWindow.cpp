#include "BoxWindow.h"

#include <QDialog>

void MakeBoxWindow(QDialog* box) {
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    // Modal to its owner only: the help viewer, a window of its own, stays
    // usable beside a box.
    box->setWindowModality(Qt::WindowModal);
}
