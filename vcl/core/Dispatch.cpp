#include "Dispatch.h"

#include "Application.h"
#include "Exception.h"

#include <QString>

void DispatchGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& failure) {
        Application->ShowException(failure.Message());
    } catch (const std::exception& failure) {
        Application->ShowException(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        Application->ShowException(QStringLiteral("Erreur inconnue"));
    }
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    DispatchGuarded([&] { handler(sender); });
}
