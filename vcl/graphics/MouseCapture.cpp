#include "MouseCapture.h"

#include "GraphicControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

// Watches the holder and its window for what ends the capture.
class CaptureWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void Watch(TGraphicControl* control) {
        Unwatch();
        holder_ = control;
        holderWidget_ = control;
        window_ = control ? control->window() : nullptr;
        if (holderWidget_)
            holderWidget_->installEventFilter(this);
        if (window_ && window_ != holderWidget_)
            window_->installEventFilter(this);
    }

    void Unwatch() {
        if (holderWidget_)
            holderWidget_->removeEventFilter(this);
        if (window_)
            window_->removeEventFilter(this);
        holder_ = nullptr;
        holderWidget_ = nullptr;
        window_ = nullptr;
    }

    TGraphicControl* Holder() const { return holderWidget_ ? holder_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (Ends(watched, event->type()))
            SetCaptureControl(nullptr);
        return QObject::eventFilter(watched, event);
    }

private:
    bool Ends(QObject* watched, QEvent::Type type) const {
        if (watched == holderWidget_ && (type == QEvent::Hide || (type == QEvent::EnabledChange &&
                                                                  !holderWidget_->isEnabled())))
            return true;
        // Qt keeps a grab across a modal window, which would then get no clicks.
        return watched == window_ && (type == QEvent::Hide || type == QEvent::WindowBlocked ||
                                      type == QEvent::WindowDeactivate);
    }

    // Watched as widgets: Qt may still send events while the control part of
    // the holder is gone, though its destructor ends the capture first.
    TGraphicControl* holder_ = nullptr;
    QPointer<QWidget> holderWidget_;
    QPointer<QWidget> window_;
};

CaptureWatch* Watch() {
    static QPointer<CaptureWatch> watch;
    if (!watch)
        watch = new CaptureWatch(QCoreApplication::instance());
    return watch;
}

} // namespace

void SetCaptureControl(TGraphicControl* control) {
    CaptureWatch* watch = Watch();
    if (TGraphicControl* holder = watch->Holder()) {
        watch->Unwatch();
        if (QWidget::mouseGrabber() == holder)
            holder->releaseMouse();
    }
    if (!control || !control->parentWidget() || !control->isVisible())
        return;
    control->grabMouse();
    watch->Watch(control);
}

TGraphicControl* GetCaptureControl() {
    TGraphicControl* holder = Watch()->Holder();
    // Qt lets one widget grab the mouse at a time; another grab ends ours.
    return holder && QWidget::mouseGrabber() == holder ? holder : nullptr;
}

#include "MouseCapture.moc"
