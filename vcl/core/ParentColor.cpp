/*
 * Keeps a widget's colour in a dynamic property, notifies direct children of changes and finds
 * inherited colours by walking up the parents.
 */
#include "ParentColor.h"

#include "WidgetProperties.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

QEvent::Type ParentColorChangedEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SetInheritedColor(QWidget* widget, TColor color) {
    // Stored before the events go out, so that a child with no colour of its own finds the new
    // value if it calls InheritedColor while handling one.
    widget->setProperty(WidgetProperty::Color, QVariant::fromValue<uint>(color));
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        QEvent event(ParentColorChangedEvent());
        QCoreApplication::sendEvent(child, &event);
    }
}

std::optional<TColor> InheritedColor(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant color = widget->property(WidgetProperty::Color);
        if (color.isValid())
            return color.value<uint>();
    }
    return std::nullopt;
}
