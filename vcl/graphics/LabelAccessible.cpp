#include "LabelAccessible.h"

#include "CustomLabel.h"
#include "TextLayout.h"

#include <QAccessibleWidget>

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TCustomLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* label = static_cast<const TCustomLabel*>(widget());
        return label->ShowAccelChar() ? WithoutPrefixes(label->Caption()) : label->Caption();
    }
};

// Qt asks once for each class name of the object's meta-object chain; the
// label is recognised by type, whichever name is asked.
QAccessibleInterface* LabelFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TCustomLabel*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

} // namespace

void InstallLabelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(LabelFactory);
        return true;
    }();
    (void)installed;
}
