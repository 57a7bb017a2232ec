#include "Dispatch.h"

#include "Application.h"

#include <base/Exception.h>

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Runs `action`; the message of the failure that leaves it, if any.
std::optional<QString> FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.Message();
    } catch (const std::exception& failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
        return QStringLiteral("Erreur inconnue");
    }
    return std::nullopt;
}

// In the application's error box; with no application object (before it is
// made, after it is gone), on the standard error, so that no failure is lost.
void Report(const QString& message) {
    if (Application)
        Application->ShowException(message);
    else
        std::fprintf(stderr, "brivane: %s\n", message.toLocal8Bit().constData());
}

} // namespace

void DispatchGuarded(const std::function<void()>& action) {
    if (const std::optional<QString> message = FailureOf(action))
        Report(*message);
}

void DispatchGuardedReportLater(const std::function<void()>& action) {
    if (const std::optional<QString> message = FailureOf(action))
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [message = *message] { Report(message); });
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    DispatchGuarded([&] { handler(sender); });
}
