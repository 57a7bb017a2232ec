#pragma once
// A frame that holds other controls: an optional sunken edge around the
// outside, then inside its client area a raised or lowered outer bevel, a band
// of the face colour and an inner bevel, with an optional caption centred.
//
// Children take ClientArea() as their parent, so that their positions are
// relative to the client area, inside the edge. Windowless children (labels,
// pictures) are plain child widgets of it, stacked in creation order.

#include <core/Control.h>
#include <graphics/Align.h>

#include <QString>

class QPainter;

enum class TBorderStyle {
    bsNone,
    bsSingle, // a sunken edge of 2 pixels around the outside
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);

    // The parent for the panel's controls: the panel inside its edge.
    QWidget* ClientArea() const { return clientArea_; }

    // Places and sizes the panel; the client area follows at once, also while
    // the panel is hidden (Qt tells a hidden widget of its new size only
    // when it is shown).
    void SetBounds(int left, int top, int width, int height) override;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // Raised by default.
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);

    // None by default.
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);

    // Width of each bevel in pixels; 1 by default.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

    // Width of the face-coloured band between the two bevels; 0 by default.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // The area inside the bevels and the band, in client-area coordinates:
    // where a child aligned to fill the panel lies. It is also kept as the
    // client area's dynamic property WidgetProperty::AlignRect, for controls
    // of lower layers that cannot see this class.
    TRect AlignRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ColorChanged() override;

private:
    class ClientWidget;

    void FitToParent();
    void LayOut();
    void PaintClientArea(QPainter& painter) const;
    // Width of the frame inside the client area: bevels and band.
    int FrameWidth() const;

    QWidget* clientArea_;
    TAlign align_ = TAlign::alNone;
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    QString caption_;
};
