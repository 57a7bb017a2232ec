#pragma once
// The application object: the program's title and help file, the path of its
// executable, and the box that reports a failure nobody handled.

#include "Types.h"

#include <QString>

class TForm;

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Names the program in the task bar and captions its message boxes.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // Full path of the running executable.
    QString ExeName() const;

    // The first form shown becomes the main window; closing it ends the program.
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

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
};

// The one application object, created by the program's entry.
extern TApplication* Application;
