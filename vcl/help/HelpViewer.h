#pragma once
// The help viewer: a window of its owner that shows one help file (format in
// HelpFile.h). On the left, two tabs: "Sommaire" lists the topics in the
// order of the file, "Index" the index terms in alphabetical order (a term
// naming several topics opens onto one line per topic); on the right, the
// text of the chosen topic. Choosing an entry, with the mouse or the arrow
// keys, shows its topic at once. Escape closes the window; closing only hides
// it, and the next request shows it again.
//
// It first opens beside its owner's window when the screen has room there
// (narrowed down to fit, if need be), else centred over it; afterwards it
// keeps the place the user gave it. Boxes modal to the owner leave it usable:
// it can be read while a question waits for its answer.
//
// One viewer serves every request: a request for the same or another file
// reads the file again into the same window and raises it. A file that
// cannot be read is reported in a message box over the owner, naming the
// file and the fault; the viewer then stays as it was (hidden, or showing the
// file it showed before). The viewer's own texts are French, like the rest
// of the layer's.

#include "HelpFile.h"

#include <QString>
#include <QWidget>

class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    // `owner` (may be null) owns the viewer; the viewer is a window of its own.
    explicit THelpViewer(QWidget* owner);

    // The caption of the boxes the viewer shows: the application's title.
    static void SetBoxCaption(const QString& caption);

    // Reads `path` and shows its contents and index with the first topic,
    // raising the window. Returns whether the file could be shown.
    bool ShowFinder(const QString& path);

    // The file shown, as it was given to ShowFinder; empty before the first.
    const QString& FileName() const { return fileName_; }
    // The id of the topic whose text is shown; empty when none.
    const QString& CurrentTopicId() const { return currentTopicId_; }

private:
    void Load(const QString& path, THelpFile file);
    void FillContents();
    void FillIndex();
    void ShowTopic(const QString& id);
    void IndexItemChosen(QTreeWidgetItem* item);
    void ReportUnreadable(const QString& path, const QString& fault);
    void Present();
    QSize FirstSize() const;
    void PlaceBesideOwner();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* tabs_ = nullptr;
    QListWidget* contents_ = nullptr;
    QTreeWidget* index_ = nullptr;
    QTextBrowser* text_ = nullptr;

    QString fileName_;
    THelpFile file_;
    QString currentTopicId_;
    bool placed_ = false;
};
