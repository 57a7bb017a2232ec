#pragma once
// The properties every control shares, added on top of the Qt widget that
// does its work: TControl<QListView>, TControl<QPushButton>, ...
//
// Positions are relative to the parent's client area. Setters return early
// when nothing changes.

#include "Colors.h"
#include "Font.h"
#include "ParentColor.h"
#include "Screen.h"
#include "Types.h"
#include "WidgetProperties.h"

#include <QWidget>

template <class QtWidget> class TControl : public QtWidget, public TObject {
public:
    explicit TControl(QWidget* parent) : QtWidget(parent) {}

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    // Virtual, so that a control that lays itself out (see TPanel) or notes
    // its bounds (see TGraphicControl) does so also when set through here.
    virtual void SetBounds(int left, int top, int width, int height) {
        const QRect bounds(left, top, width, height);
        if (this->geometry() != bounds)
            this->setGeometry(bounds);
    }
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }

    // A child control is visible unless it was hidden, even before its window
    // is first shown; a window is visible once shown.
    bool Visible() const {
        if (this->isWindow())
            return !this->isHidden();
        return !(this->isHidden() && this->testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    void SetVisible(bool visible) {
        if (Visible() != visible)
            this->setVisible(visible);
    }

    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) {
        if (Enabled() != enabled)
            this->setEnabled(enabled);
    }

    // Position in the window's tab order; TForm::ApplyTabOrder chains them.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) {
        tabOrder_ = tabOrder;
        this->setProperty(WidgetProperty::TabOrder, tabOrder);
    }

    TColor Color() const { return color_; }
    virtual void SetColor(TColor color) {
        if (color_ == color && colorSet_)
            return;
        color_ = color;
        colorSet_ = true;
        ColorChanged();
        SetInheritedColor(this, color);
    }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) {
        if (font_ == font && fontSet_)
            return;
        font_ = font;
        fontSet_ = true;
        this->setFont(ToQFont(font));
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ResolveColor(font.Color, palette));
        palette.setColor(QPalette::Text, ResolveColor(font.Color, palette));
        palette.setColor(QPalette::ButtonText, ResolveColor(font.Color, palette));
        this->setPalette(palette);
        FontChanged();
    }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) {
        if (cursor_ == cursor)
            return;
        cursor_ = cursor;
        if (cursor == TCursor::crHandPoint)
            CursorTarget()->setCursor(Qt::PointingHandCursor);
        else
            CursorTarget()->unsetCursor();
    }

protected:
    // Applies Color() to the widget; the default paints the background and,
    // for item views, the base behind the items.
    virtual void ColorChanged() {
        QPalette palette = this->palette();
        const QColor color = ResolveColor(color_, palette);
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        palette.setColor(QPalette::Button, color);
        this->setPalette(palette);
        this->setAutoFillBackground(true);
    }
    virtual void FontChanged() {}
    // The widget whose cursor Cursor sets (a scroll area's viewport, say).
    virtual QWidget* CursorTarget() { return this; }

private:
    int tabOrder_ = -1;
    TColor color_ = clBtnFace;
    bool colorSet_ = false;
    TFont font_;
    bool fontSet_ = false;
    TCursor cursor_ = TCursor::crDefault;
};
