/*
 * Turns Qt's widget events into bounds, colour, paint and mouse notifications. Geometry changes,
 * whether made through SetBounds or by Qt, meet in NoteBounds, which compares them with the last
 * rectangle reported. The parent's colour comes in through TakeParentColor for as long as
 * parentColor_ holds. Client alignment rests on an event filter on the parent, which leads through
 * FitToParent back to SetBounds. A left press takes the mouse capture and the release gives it up
 * before the click is raised.
 */
#include "GraphicControl.h"

#include "MouseCapture.h"
#include "PainterCanvas.h"

#include <core/Dispatch.h>
#include <core/ParentColor.h>
#include <core/WidgetProperties.h>

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

namespace {

// A button beyond these three, such as a side button, gives nullopt, and RaiseMouse then raises
// nothing.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState ShiftOf(const QMouseEvent& event, bool doubleClick) {
    const Qt::KeyboardModifiers keys = event.modifiers();
    // The buttons still down after the event: when the left one is released with the right one
    // held, Left is false and Right is true.
    const Qt::MouseButtons buttons = event.buttons();
    TShiftState shift;
    shift.Shift = keys.testFlag(Qt::ShiftModifier);
    shift.Alt = keys.testFlag(Qt::AltModifier);
    shift.Ctrl = keys.testFlag(Qt::ControlModifier);
    shift.Left = buttons.testFlag(Qt::LeftButton);
    shift.Right = buttons.testFlag(Qt::RightButton);
    shift.Middle = buttons.testFlag(Qt::MiddleButton);
    shift.Double = doubleClick;
    return shift;
}

} // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : TControl<QWidget>(parent) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setGeometry(0, 0, 0, 0);
    // The starting rectangle counts as reported, so a first SetBounds(0, 0, 0, 0) raises no
    // BoundsChanged.
    reportedBounds_ = geometry();
    // The base's SetColor, because this class's own would clear parentColor_ and the event posted
    // below would then take nothing.
    TControl<QWidget>::SetColor(clWindow);
    // The parent's colour is taken once the creating code has had its say,
    // as a control read from a form description takes it after its settings.
    QCoreApplication::postEvent(this, new QEvent(ParentColorChangedEvent()));
}

TGraphicControl::~TGraphicControl() {
    // Asked first, since SetCaptureControl(nullptr) would also end a capture that another control
    // holds.
    if (MouseCapture())
        SetCaptureControl(nullptr);
}

void TGraphicControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}

void TGraphicControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}

void TGraphicControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}

void TGraphicControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    TControl<QWidget>::SetBounds(left, top, width, height);
    // If a move or resize event already came during the base call, the change has been reported
    // and this finds no difference.
    NoteBounds();
}

void TGraphicControl::SetAlign(TAlign align) {
    if (align_ == align)
        return;
    align_ = align;
    // Leaving alClient passes null, which removes the filter; the control then keeps the bounds it
    // had.
    WatchParent(align == TAlign::alClient ? parentWidget() : nullptr);
    FitToParent();
}

void TGraphicControl::SetColor(TColor color) {
    parentColor_ = false;
    if (Color() == color)
        return;
    TControl<QWidget>::SetColor(color);
}

void TGraphicControl::SetParentColor(bool parentColor) {
    if (parentColor_ == parentColor)
        return;
    parentColor_ = parentColor;
    TakeParentColor();
}

bool TGraphicControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TGraphicControl::Invalidate() {
    update();
}

void TGraphicControl::Paint(TCanvas&) {}

void TGraphicControl::ColorChanged() {
    Invalidate();
}

void TGraphicControl::BoundsChanged() {}

void TGraphicControl::TakeParentColor() {
    if (!parentColor_)
        return;
    // The colour is set through the base, so parentColor_ stays true and later changes are
    // followed too. With no inherited colour the control keeps its own.
    const std::optional<TColor> inherited = InheritedColor(parentWidget());
    if (inherited && *inherited != Color())
        TControl<QWidget>::SetColor(*inherited);
}

void TGraphicControl::WatchParent(QWidget* parent) {
    // The pointer is a QPointer, so a parent destroyed meanwhile reads as null and is not touched.
    if (watchedParent_)
        watchedParent_->removeEventFilter(this);
    watchedParent_ = parent;
    if (parent)
        parent->installEventFilter(this);
}

void TGraphicControl::FitToParent() {
    const QWidget* parent = parentWidget();
    if (align_ != TAlign::alClient || !parent)
        return;
    // A parent of 300 × 200 whose property holds (0, 20, 300, 180) gives exactly those bounds;
    // without the property the control gets (0, 0, 300, 200).
    const QVariant alignRect = parent->property(WidgetProperty::AlignRect);
    const QRect area = alignRect.canConvert<QRect>() ? alignRect.toRect() : parent->rect();
    SetBounds(area.x(), area.y(), area.width(), area.height());
}

void TGraphicControl::NoteBounds() {
    if (geometry() == reportedBounds_)
        return;
    // Stored before the call, so that a BoundsChanged which itself calls SetBounds is compared
    // with the new rectangle and does not report the same change again.
    reportedBounds_ = geometry();
    BoundsChanged();
}

bool TGraphicControl::event(QEvent* event) {
    if (event->type() == ParentColorChangedEvent()) {
        TakeParentColor();
        return true;
    }
    if (event->type() == QEvent::ParentChange) {
        // The filter has to move to the new parent, or its resizes would go unheard. Without a new
        // parent only the old filter is dropped.
        if (align_ == TAlign::alClient)
            WatchParent(parentWidget());
        TakeParentColor();
        FitToParent();
    }
    return TControl<QWidget>::event(event);
}

bool TGraphicControl::eventFilter(QObject* watched, QEvent* event) {
    // The second test ignores a former parent that is still watched because ParentChange has not
    // yet been handled.
    if (watched == watchedParent_ && watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            FitToParent();
        else if (event->type() == QEvent::DynamicPropertyChange &&
                 static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                     WidgetProperty::AlignRect)
            FitToParent();
    }
    return TControl<QWidget>::eventFilter(watched, event);
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // QRect's right and bottom are the last pixels inside, TRect's lie one past them: left 10 and
    // width 5 give right() 14, passed on as 15. The canvas draws with this local painter, so Paint
    // must not keep it.
    const QRect area = event->rect();
    TPainterCanvas canvas(painter, {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                          palette());
    DispatchGuardedReportLater([&] { Paint(canvas); });
}

void TGraphicControl::moveEvent(QMoveEvent* event) {
    TControl<QWidget>::moveEvent(event);
    NoteBounds();
}

void TGraphicControl::resizeEvent(QResizeEvent* event) {
    TControl<QWidget>::resizeEvent(event);
    NoteBounds();
}

void TGraphicControl::RaiseMouse(const TMouseEvent& handler, QMouseEvent* event, bool doubleClick) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button || !handler)
        return;
    // Rounded to whole pixels, so 10.6 reaches the handler as 11.
    const QPoint at = event->position().toPoint();
    const TShiftState shift = ShiftOf(*event, doubleClick);
    DispatchGuarded([&] { handler(this, *button, shift, at.x(), at.y()); });
}

void TGraphicControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Both are set before OnMouseDown runs, so the handler already finds the capture in place
        // and may end it.
        clicking_ = true;
        SetCaptureControl(this);
    }
    RaiseMouse(OnMouseDown, event, false);
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
    // Given up before any handler runs, so OnClick and OnMouseUp find the mouse free.
    if (event->button() == Qt::LeftButton && MouseCapture())
        SetCaptureControl(nullptr);
    // The click depends on clicking_ and not on the capture, so one that ended early does not
    // cancel it. The flag is cleared before OnClick, and also when the release falls outside.
    if (event->button() == Qt::LeftButton && clicking_) {
        clicking_ = false;
        if (rect().contains(event->position().toPoint()))
            DispatchEvent(OnClick, this);
    }
    RaiseMouse(OnMouseUp, event, false);
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // clicking_ stays unset here, so the release after a double click raises OnMouseUp but no
    // second OnClick.
    if (event->button() == Qt::LeftButton) {
        SetCaptureControl(this);
        DispatchEvent(OnDblClick, this);
    }
    RaiseMouse(OnMouseDown, event, true);
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event) {
    if (!OnMouseMove)
        return;
    const QPoint at = event->position().toPoint();
    const TShiftState shift = ShiftOf(*event, false);
    DispatchGuarded([&] { OnMouseMove(this, shift, at.x(), at.y()); });
}
