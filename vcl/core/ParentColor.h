#pragma once
// Controls that take their parent's colour until their own is set (a
// windowless control over a panel, say) find it here and hear of changes.
//
// A control's colour is kept in the widget's dynamic property
// WidgetProperty::Color; a container whose children sit in an inner widget (a panel's client area)
// puts its colour on that widget too.

#include "Types.h"

#include <QEvent>

#include <optional>

class QWidget;

// Stores `color` as `widget`'s colour and tells its direct children at once
// with an event of ParentColorChangedEvent().
void SetInheritedColor(QWidget* widget, TColor color);

// The colour of the nearest ancestor, starting with `widget` itself, that has one.
std::optional<TColor> InheritedColor(const QWidget* widget);

// The event type that SetInheritedColor sends to the children.
QEvent::Type ParentColorChangedEvent();
