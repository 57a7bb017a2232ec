#pragma once
// The application object: the program's title and help file, the path of its
// executable, and the box that reports a failure nobody handled.

#include "Types.h"

#include <QPointer>
#include <QString>

class QWidget;
class TForm;
class THelpViewer;

// HelpCommand: show the help file's contents and index.
inline constexpr int HELP_FINDER = 11;

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Captions the program's message boxes, exactly as given.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // Shows help for HelpFile() as `command` asks. HELP_FINDER (data unused)
    // opens the file's contents and index in the help viewer, a window of the
    // main form created on first use and reused afterwards; other commands do
    // nothing. Returns whether the file was shown: one that cannot be read is
    // reported by the viewer, and the main form is left as it was.
    bool HelpCommand(int command, int data);

    // Full path of the running executable.
    QString ExeName() const;

    // The first form shown becomes the main window; closing it, by any way,
    // ends the program (Terminate).
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Ends the program: the help viewer and every other window close, and
    // Run returns once the event loop has done so.
    void Terminate();

    // Shows a failure's message in a box with the stop icon and an OK button,
    // captioned with the title; a full stop is added when the message's last
    // character sorts after ".".
    void ShowException(const QString& message);
    static QString WithFullStop(const QString& message);

    // Runs the event loop until the main window closes; returns the exit code.
    int Run();

private:
    QString title_;
    QString helpFile_;
    TForm* mainForm_ = nullptr;
    QPointer<THelpViewer> helpViewer_; // owned by the main form, or by us without one
};

// The one application object, created by the program's entry.
extern TApplication* Application;

// The window a modal box belongs to and gives the activation back to: the
// active window, or else the main form when it is shown; null when there is
// neither. When no window is active as a box opens (one that follows another
// at once, before the window system has handed the activation back), the
// main form is the window to return to.
QWidget* ActiveOrMainWindow();

// The window a box belongs to and is modal to: the main form when it is
// shown, or else the active window; null when there is neither.
QWidget* BoxOwner();
