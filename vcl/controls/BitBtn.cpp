#include "BitBtn.h"

#include "BitBtnGlyphs.h"

#include <core/Dispatch.h>
#include <graphics/CrispPixmaps.h>

#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QShortcutEvent>

namespace {

// The frame at `index` of a strip of `count`, its transparent colour taken
// from the strip's bottom-left pixel.
QPixmap Frame(const QImage& strip, int count, int index) {
    const int width = strip.width() / count;
    QImage frame =
        strip.copy(index * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(frame);
}

QString KindCaption(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkClose:
        return QStringLiteral("&Fermer");
    case TBitBtnKind::bkHelp:
        return QStringLiteral("&Aide");
    case TBitBtnKind::bkCustom:
        break;
    }
    return {};
}

QImage KindGlyph(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkClose:
        return CloseGlyph();
    case TBitBtnKind::bkHelp:
        return HelpGlyph();
    case TBitBtnKind::bkCustom:
        break;
    }
    return {};
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : TControl<QPushButton>(parent) {
    connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

void TBitBtn::SetCaption(const QString& caption) {
    // QAbstractButton takes the access key from the caption each time.
    if (text() != caption)
        setText(caption);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    if (kind_ == kind)
        return;
    kind_ = kind;
    if (kind != TBitBtnKind::bkCustom)
        SetCaption(KindCaption(kind));
    UpdateIcon();
}

void TBitBtn::SetGlyph(const QImage& glyph) {
    if (glyph_ == glyph)
        return;
    glyph_ = glyph;
    UpdateIcon();
}

void TBitBtn::SetNumGlyphs(int numGlyphs) {
    if (numGlyphs < 1 || numGlyphs > 4)
        numGlyphs = 1;
    if (numGlyphs_ == numGlyphs)
        return;
    numGlyphs_ = numGlyphs;
    UpdateIcon();
}

void TBitBtn::UpdateIcon() {
    QImage strip = glyph_;
    int count = numGlyphs_;
    if (strip.isNull()) {
        strip = KindGlyph(kind_);
        count = 2;
    }
    if (strip.isNull() || strip.width() < count) {
        setIcon(QIcon());
        return;
    }
    QIcon icon;
    const auto add = [&](const QPixmap& picture, QIcon::Mode mode) {
        if (crisp_)
            AddCrispPixmaps(icon, picture, mode);
        else
            icon.addPixmap(picture, mode);
    };
    const QPixmap normal = Frame(strip, count, 0);
    add(normal, QIcon::Normal);
    add(normal, QIcon::Active);
    if (count >= 2)
        add(Frame(strip, count, 1), QIcon::Disabled);
    setIconSize(normal.size());
    setIcon(icon);
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    // The crisp copies, made the first time a screen of that density shows
    // the button; at one device pixel per pixel the picture itself is drawn.
    if (!crisp_ && devicePixelRatio() > 1) {
        crisp_ = true;
        UpdateIcon();
    }
    TControl<QPushButton>::paintEvent(event);
}

void TBitBtn::Clicked() {
    QPointer<TBitBtn> self(this);
    DispatchGuarded([&] {
        if (OnClick)
            OnClick(this);
        // The handler may have destroyed the button along with its window.
        if (self && kind_ == TBitBtnKind::bkClose)
            window()->close();
    });
}

bool TBitBtn::event(QEvent* event) {
    // Qt's own access key clicks later, from a timer; the program relies on
    // the click having run when the key press returns.
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) {
            click();
            return true;
        }
    }
    return TControl<QPushButton>::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // A focused button answers Enter as well as Space, default button or not.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    TControl<QPushButton>::keyPressEvent(event);
}
