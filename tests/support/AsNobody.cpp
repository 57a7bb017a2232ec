/*
 * Starts this same program again through setpriv with a filter for one test, and judges the run by
 * its exit and its printed summary.
 */
#include "AsNobody.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString Setpriv() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

} // namespace

std::string WhyNotAsNobody() {
    if (Setpriv().isEmpty())
        return "setpriv is needed to run as an unprivileged user";
    return {};
}

void ExpectPassesAsNobody(const QString& gtestFilter, const TEnvironmentAdditions& environment,
                          std::chrono::milliseconds timeout) {
    QProcess child;
    auto childEnvironment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        childEnvironment.insert(name, value);
    // Inserted after the caller's additions, so offscreen wins even if they name another platform.
    childEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(childEnvironment);
    // Both output streams arrive as one text, so each failure message below can show all the child
    // wrote.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(Setpriv(),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=") + gtestFilter});
    ASSERT_TRUE(child.waitForFinished(static_cast<int>(timeout.count())))
        << child.readAll().toStdString();
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A zero exit code alone is not enough: googletest also exits with 0 when the filter matches
    // no test or the test skips itself.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
