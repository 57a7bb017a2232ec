#pragma once
// The program's dialogs: a message box with a question or a notice, and a
// prompt for one line of text. Both are modal and centred on the screen, and
// their buttons read in French whatever language the window shows.

#include <core/Types.h>

#include <QString>

#include <initializer_list>

enum class TMsgDlgType {
    mtWarning,      // "Avertissement", warning icon
    mtError,        // "Erreur", stop icon
    mtInformation,  // "Information", information icon
    mtConfirmation, // "Confirmation", question icon
    mtCustom,       // the application's title, no icon
};

// The buttons stand in this order, left to right.
enum class TMsgDlgBtn {
    mbYes,    // "&Oui"
    mbNo,     // "&Non"
    mbOK,     // "OK"
    mbCancel, // "Annuler"
};

// A set of buttons: {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn button : buttons)
            bits_ |= Bit(button);
    }
    constexpr bool Contains(TMsgDlgBtn button) const { return bits_ & Bit(button); }
    constexpr bool IsEmpty() const { return bits_ == 0; }

private:
    static constexpr unsigned Bit(TMsgDlgBtn button) { return 1u << static_cast<unsigned>(button); }
    unsigned bits_ = 0;
};

// Shows `text` and waits for the answer. The default button, which Enter
// presses, is OK if present, else Yes. Escape, and closing the box without
// pressing a button, answer Cancel if present, else No, else OK: a box with
// Yes and No never takes a dismissal for Yes. An empty set shows OK. No help
// context exists in this program: `helpContext` is accepted and not used.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);

// Asks for one line of text, at most 255 characters: a dialog titled
// `caption` with `prompt` above an edit field that starts with `defaultText`,
// and the buttons "OK" (the default button, so Enter confirms) and "Annuler".
// Returns the field's text on OK; `defaultText` on Annuler, Escape or when
// the dialog is closed.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);
