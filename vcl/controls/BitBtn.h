#pragma once
// A push button with a picture left of its caption, the two centred together.
//
// An "&" in the caption marks the access key: the letter after it is shown
// underlined, and Alt with that letter clicks the button at once, without
// moving the keyboard focus. A mouse click takes the focus on the press and
// clicks on the release; Space and Enter click the focused button. Screen
// readers read the caption without the "&".

#include <core/Control.h>

#include <QImage>
#include <QPushButton>
#include <QString>

enum class TBitBtnKind {
    bkCustom, // caption and picture of its own
    bkClose,  // "&Fermer" and an open door; a click closes the button's window
    bkHelp,   // "&Aide" and a question mark
};

class TBitBtn : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Setting a kind other than bkCustom gives the button that kind's caption;
    // its picture stands in for as long as the button has no Glyph of its own.
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);

    // NumGlyphs frames side by side: the first for the normal look, the second
    // (if any) for the disabled look. The colour of the bottom-left pixel is
    // left transparent. On a screen of higher density each picture pixel is
    // drawn as an exact block (CrispPixmaps.h).
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& glyph);

    // 1 by default; a value outside 1 to 4 counts as 1.
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int numGlyphs);

    // Runs on every click, whatever started it; a failure is shown in the
    // application's error box. A bkClose button then closes its window.
    TNotifyEvent OnClick;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Clicked();
    void UpdateIcon();

    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    QImage glyph_;
    int numGlyphs_ = 1;
    // Whether the icon carries the crisp copies, from the first paint on a
    // screen that needs them.
    bool crisp_ = false;
};
