#pragma once
// A caption without a window of its own, drawn in its font's colour on one
// line, left-aligned. Screen readers read its caption.

#include <core/Control.h>

#include <QLabel>
#include <QString>

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // On by default: the size follows the caption in the label's font; left
    // and top stay where they are.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // Off by default, when the label paints its colour (its own, else its
    // parent's) behind the caption; on, whatever lies below shows through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void ColorChanged() override;

private:
    void AdjustBounds();

    bool autoSize_ = true;
    bool transparent_ = false;
};
