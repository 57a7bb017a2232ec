#pragma once
// A caption without a window of its own, painted through the canvas: the base
// of labels that draw their caption themselves.
//
// A new label lies at (0, 0), 65 × 17, with an empty caption; it is opaque
// (its Color behind the caption: clWindow, then its parent's until set),
// left-justified, sized to its caption, and "&" in its caption marks an
// access letter.
//
// Sizing: while AutoSize is on, a change of Caption, Font, WordWrap,
// ShowAccelChar or AutoSize itself gives the label the size of its caption as
// DrawText lays it out in the label's font with DT_EXPANDTABS, and with
// DT_WORDBREAK inside the present width when WordWrap is on. An empty caption
// measures as one space, so the label keeps a line's height. Left and top
// stay, except that a right-justified label keeps its right edge.
//
// Screen readers read it as static text named by its caption, without the
// access marks when ShowAccelChar is on.

#include "GraphicControl.h"
#include "TextFormat.h"

#include <QString>

// How the caption lies across the label.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TCustomLabel : public TGraphicControl {
    Q_OBJECT

public:
    explicit TCustomLabel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // On, nothing is painted behind the caption and what lies below shows.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Off, "&" is shown as an ordinary character.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool showAccelChar);

    // On, the caption breaks at word boundaries to fit the width.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

protected:
    // Fills the client area with Color unless transparent, then draws the
    // caption once from the top, aligned, broken at words when WordWrap is
    // on: in the font's colour, or in clGrayText while disabled.
    void Paint(TCanvas& canvas) override;

    // DT_LEFT, DT_RIGHT or DT_CENTER, after Alignment.
    TTextFormat AlignmentFormat() const;

    // Sizes the label again and asks for a repaint.
    void FontChanged() override;

private:
    void AdjustBounds();
    void CaptionChanged();

    QString caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    bool wordWrap_ = false;
};
