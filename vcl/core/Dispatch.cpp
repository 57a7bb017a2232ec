#include "Dispatch.h"

#include "Application.h"

#include <base/Exception.h>

#include <QCoreApplication>
#include <QString>
#include <QTimer>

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

} // namespace

void DispatchGuarded(const std::function<void()>& action) {
    if (const std::optional<QString> message = FailureOf(action))
        Application->ShowException(*message);
}

void DispatchGuardedReportLater(const std::function<void()>& action) {
    if (const std::optional<QString> message = FailureOf(action)) {
        QTimer::singleShot(0, QCoreApplication::instance(), [message = *message] {
            if (Application)
                Application->ShowException(message);
        });
    }
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    DispatchGuarded([&] { handler(sender); });
}
