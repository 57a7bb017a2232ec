/*
 * Polls the condition between short runs of the event loop and returns one last check.
 */
#include "Eventually.h"

#include <QElapsedTimer>
#include <QTest>

bool Eventually(const std::function<bool()>& holds) {
    QElapsedTimer waited;
    waited.start();
    while (!holds() && waited.elapsed() < 2000)
        QTest::qWait(5);
    return holds();
}
