/*
 * Builds a message box from a type and a set of buttons, runs it modally and translates the
 * clicked button into a modal result. MessageDlg adds the buttons in table order, remembers each
 * widget with its result, and picks the default and escape buttons from that list. While the box
 * runs, MessageDialog catches the access keys, as plain keys in keyPressEvent and as Alt shortcuts
 * in eventFilter, and clicks the button directly.
 */
#include "Dialogs.h"

#include <core/Application.h>
#include <core/ModalReturn.h>
#include <window/BoxWindow.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcutEvent>

#include <vector>

namespace {

// A custom type falls out of the switch and takes the program's title, or no caption before the
// application object exists.
QString Caption(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Avertissement");
    case TMsgDlgType::mtError:
        return QStringLiteral("Erreur");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Confirmation");
    case TMsgDlgType::mtCustom:
        break;
    }
    return Application ? Application->Title() : QString();
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    TMsgDlgBtn button;
    const char* text;
    TModalResult result;
};

// The order here is the order on screen, whatever order the caller names the buttons in. Only
// texts with an "&" give an access key.
constexpr ButtonSpec kButtons[] = {
    {TMsgDlgBtn::mbYes, "&Oui", TModalResult::mrYes},
    {TMsgDlgBtn::mbNo, "&Non", TModalResult::mrNo},
    {TMsgDlgBtn::mbOK, "OK", TModalResult::mrOk},
    {TMsgDlgBtn::mbCancel, "Annuler", TModalResult::mrCancel},
};

struct AddedButton {
    QPushButton* widget;
    TMsgDlgBtn button;
    TModalResult result;
};

// A button's access key answers at once, with or without Alt: the stock box
// first shows the button pressed for a tenth of a second, which the answer,
// a cleaning for one, would wait out.
class MessageDialog : public TCentredBox<QMessageBox> {
    Q_OBJECT
public:
    using TCentredBox<QMessageBox>::TCentredBox;

    // Takes the Alt shortcut of `button`, added to the box.
    void AnswerAtOnce(QAbstractButton* button) { button->installEventFilter(this); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        constexpr Qt::KeyboardModifiers chords =
            Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
        // Chords go to the base class; Shift and the keypad flag do not count as one, so a capital
        // letter answers too.
        if (!(event->modifiers() & chords)) {
            for (QAbstractButton* button : buttons()) {
                const QKeySequence accessKey = button->shortcut();
                // "&Oui" has the shortcut Alt+O, and key() drops the Alt, so a bare O matches.
                // "OK" and "Annuler" have no shortcut, and the empty test must come before the
                // first key is read.
                if (!accessKey.isEmpty() && accessKey[0].key() == event->key()) {
                    button->click();
                    return;
                }
            }
        }
        TCentredBox<QMessageBox>::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && event->type() == QEvent::Shortcut) {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            // A key shared by several widgets arrives as ambiguous and must not answer for one of
            // them. Returning true keeps the event from the button, which would otherwise start
            // its delayed click.
            if (!shortcut->isAmbiguous() && shortcut->key() == button->shortcut()) {
                button->click();
                return true;
            }
        }
        return TCentredBox<QMessageBox>::eventFilter(watched, event);
    }
};

} // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext*/) {
    // An empty set becomes OK alone, so that the list of added buttons has a first entry to fall
    // back on below.
    if (buttons.IsEmpty())
        buttons = {TMsgDlgBtn::mbOK};

    MessageDialog box(IconOf(type), Caption(type), text, QMessageBox::NoButton, BoxOwner());
    MakeBoxWindow(&box);
    // Plain text, so that a "<" or "&" in a file name, say, is shown and not read as markup.
    box.setTextFormat(Qt::PlainText);

    // All in one role, so that every platform's button layout keeps them in
    // the order they are added.
    std::vector<AddedButton> added;
    for (const ButtonSpec& entry : kButtons) {
        if (buttons.Contains(entry.button)) {
            QPushButton* widget =
                box.addButton(QString::fromUtf8(entry.text), QMessageBox::ActionRole);
            box.AnswerAtOnce(widget);
            added.push_back({widget, entry.button, entry.result});
        }
    }
    // Returns the first button in order of preference that the box has. The pointer leads into the
    // vector, so nothing may be added after the first call.
    auto find = [&](std::initializer_list<TMsgDlgBtn> preference) -> const AddedButton* {
        for (TMsgDlgBtn wanted : preference) {
            for (const AddedButton& button : added) {
                if (button.button == wanted)
                    return &button;
            }
        }
        return nullptr;
    };
    // Yes and No make Yes the default; No and Cancel have neither preferred button, so No, added
    // first, gets it.
    if (const AddedButton* byDefault = find({TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes}))
        box.setDefaultButton(byDefault->widget);
    else
        box.setDefaultButton(added.front().widget);
    // Escape takes the most harmless answer offered: No for Yes and No, Cancel when it is there
    // too. Yes alone finds none, and the choice is left to Qt.
    const AddedButton* escape = find({TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK});
    if (escape)
        box.setEscapeButton(escape->widget);

    {
        // The inner scope hands the activation back as soon as the box closes, before the answer
        // reaches the caller.
        const TModalReturn giveActivationBack(ActiveOrMainWindow());
        box.exec();
    }

    for (const AddedButton& button : added) {
        if (box.clickedButton() == button.widget)
            return button.result;
    }
    // Reached when no added button counts as clicked; the answer is then the one Escape would
    // give.
    return escape ? escape->result : TModalResult::mrCancel;
}

#include "Dialogs.moc"
