#pragma once
// A control without a window of its own: a plain child widget that paints
// itself through a canvas over whatever its parent painted, stacked with its
// siblings in creation order (the first lowest). It is created at (0, 0) with
// a size of 0 × 0.
//
// Colour: clWindow at first; the control then takes its parent's colour until
// Color is set, namely when it first returns to the event loop after its
// creation (once the code that made it has given it its settings), whenever
// the parent's colour changes, and when it moves to another parent.
//
// Position and size: every change of Left, Top, Width or Height is reported
// once, at once, through BoundsChanged, also while the control is hidden (Qt
// itself holds back resize and move events of hidden widgets until they show).
//
// Mouse: a left-button press takes the mouse capture (MouseCapture.h) and its
// release ends it. OnMouseDown, OnMouseMove (also with no button held) and
// OnMouseUp for every button; OnClick when the left button, pressed on the control, is
// released over it (before OnMouseUp); OnDblClick on the second press of a
// double click, before its OnMouseDown. Handlers run through the event
// dispatch, so a failure shows the error box.

#include "Align.h"
#include "MouseEvents.h"

#include <core/Control.h>

#include <QPointer>

class TCanvas;
class QMouseEvent;

class TGraphicControl : public TControl<QWidget> {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget* parent);
    // Ends the mouse capture if it holds it.
    ~TGraphicControl() override;

    // SetBounds and SetColor stand in for TControl's, adding the report of
    // the change and the end of following the parent's colour.
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height) override;

    // alClient fills the parent's area for aligned children (its dynamic
    // property WidgetProperty::AlignRect when it has one, else the whole
    // parent) and keeps following it.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // Sets the colour and stops following the parent's, also when the colour
    // does not change (then nothing else happens).
    void SetColor(TColor color) override;
    // True until SetColor is called.
    bool ParentColor() const { return parentColor_; }
    // False keeps the colour the control has; true takes the parent's at once
    // and follows it again.
    void SetParentColor(bool parentColor);

    // Whether this control holds the mouse capture now.
    bool MouseCapture() const;

    // Asks for a repaint of the whole control later; never paints at once.
    virtual void Invalidate();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // Draws the control on `canvas`, which is clipped to the area being
    // repainted; its ClipRect names that area. Draws nothing by default.
    virtual void Paint(TCanvas& canvas);

    // After Color changed to a different value, its own or its parent's.
    // Asks for a repaint.
    void ColorChanged() override;

    // After Left, Top, Width or Height changed, the new values in place.
    // Does nothing by default.
    virtual void BoundsChanged();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void TakeParentColor();
    void WatchParent(QWidget* parent);
    void FitToParent();
    void NoteBounds();
    void RaiseMouse(const TMouseEvent& handler, QMouseEvent* event, bool doubleClick);

    TAlign align_ = TAlign::alNone;
    bool parentColor_ = true;
    QRect reportedBounds_;
    QPointer<QWidget> watchedParent_;
    bool clicking_ = false;
};
