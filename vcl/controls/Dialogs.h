#pragma once
// The message box of the classic component library: a modal question or
// notice, centred on the screen, its caption and buttons in French whatever
// language the window shows.

#include <Types.h>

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
