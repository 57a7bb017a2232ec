/*
 * Shows a help file in a window with its contents, its index and the text of one topic. ShowFinder
 * reads the file first and touches the window only if that succeeded; Load then replaces the shown
 * file, refills both lists and shows the first topic, and Present brings the window up. Later
 * choices in either list end in ShowTopic, which looks the id stored in the entry up in file_. The
 * first show event sizes and places the window, once.
 */
#include "HelpViewer.h"

#include "HelpPresentation.h"

#include <window/BesideWindow.h>
#include <window/BoxWindow.h>
#include <window/ScreenCentre.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWindow>

namespace {

// Where the entries of both lists keep the id of the topic they show.
constexpr int kTopicIdRole = Qt::UserRole;

// Room for the topics' titles and a readable text; narrower beside the
// owner only down to `kLeastWidth`.
constexpr QSize PreferredSize(780, 500);
constexpr int kLeastWidth = 600;
// Used for both the width and the corner, so that the two calculations agree.
constexpr int kGap = 8;

QString& BoxCaption() {
    // Shared by all viewers and empty until SetBoxCaption is called; a box takes the caption
    // current when it is made.
    static QString caption;
    return caption;
}

} // namespace

THelpViewer::THelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));

    // Created without a parent: the tabs, the splitter and the layout adopt the widgets added to
    // them, so they are destroyed with the viewer.
    contents_ = new QListWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setAccessibleName(QStringLiteral("Sommaire"));

    index_ = new QTreeWidget;
    index_->setObjectName(QStringLiteral("HelpIndex"));
    index_->setAccessibleName(QStringLiteral("Index"));
    index_->setHeaderHidden(true);
    index_->setColumnCount(1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    tabs_->addTab(contents_, QStringLiteral("Sommaire"));
    tabs_->addTab(index_, QStringLiteral("Index"));

    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setAccessibleName(QStringLiteral("Texte de la rubrique"));
    text_->setOpenLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tabs_);
    splitter->addWidget(text_);
    // Extra width goes to the text; the tabs keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 460}); // room for the topics' titles
    splitter->setChildrenCollapsible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The signal carries null when no entry is current any more.
        if (item)
            ShowTopic(item->data(kTopicIdRole).toString());
    });
    connect(index_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { IndexItemChosen(item); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::SetBoxCaption(const QString& caption) {
    BoxCaption() = caption;
}

bool THelpViewer::ShowFinder(const QString& path) {
    THelpFile file = THelpFile::Read(path);
    if (!file.Ok()) {
        ReportUnreadable(path, file.Error);
        return false;
    }
    Load(path, std::move(file));
    Present();
    return true;
}

// Needs a file that was read without fault: FillContents takes its first topic and FillIndex looks
// up each topic named, both without a check.
void THelpViewer::Load(const QString& path, THelpFile file) {
    fileName_ = path;
    file_ = std::move(file);
    // ShowTopic ignores the id already shown. Reading the same file again would otherwise leave
    // the text cleared below empty, its first topic having the same id.
    currentTopicId_.clear();
    text_->clear();
    setWindowTitle(file_.Title);
    FillIndex();
    FillContents(); // last: choosing its first row shows the first topic
    tabs_->setCurrentWidget(contents_);
}

void THelpViewer::FillContents() {
    // Neither clearing the list nor choosing the row may report a change while the list is being
    // filled; the first topic is therefore shown by the direct call at the end.
    const QSignalBlocker quiet(contents_);
    contents_->clear();
    for (const THelpTopic& topic : file_.Topics) {
        auto* item = new QListWidgetItem(topic.Title, contents_);
        item->setData(kTopicIdRole, topic.Id);
    }
    contents_->setCurrentRow(0);
    ShowTopic(file_.Topics.front().Id);
}

void THelpViewer::FillIndex() {
    const QSignalBlocker quiet(index_);
    index_->clear();
    for (const THelpIndexTerm* term : SortedIndex(file_)) {
        auto* item = new QTreeWidgetItem(index_, QStringList(term->Term));
        // The term's own line leads to its first topic. A term naming one topic stays a single
        // line; one naming "a, b" gets two children, so "a" can be reached from both the term and
        // its first child.
        item->setData(0, kTopicIdRole, term->TopicIds.front());
        if (term->TopicIds.size() < 2)
            continue;
        for (const QString& id : term->TopicIds) {
            // Not null: the parser refuses a file whose index names an unknown topic.
            auto* child = new QTreeWidgetItem(item, QStringList(file_.Topic(id)->Title));
            child->setData(0, kTopicIdRole, id);
        }
    }
}

// A term naming several topics shows the first and unfolds the others.
void THelpViewer::IndexItemChosen(QTreeWidgetItem* item) {
    if (!item)
        return;
    if (item->childCount() > 0)
        item->setExpanded(true);
    ShowTopic(item->data(0, kTopicIdRole).toString());
}

void THelpViewer::ShowTopic(const QString& id) {
    const THelpTopic* topic = file_.Topic(id);
    // Choosing the shown topic again, say from the other tab, leaves the text and its scroll
    // position alone.
    if (!topic || id == currentTopicId_)
        return;
    currentTopicId_ = id;
    text_->setHtml(TopicHtml(*topic));
}

void THelpViewer::Present() {
    // Clears just the minimized flag, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // A window of its own for the window system too: boxes modal to the
    // owner must not block it.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    raise();
    activateWindow();
}

void THelpViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed once, now that the window exists and knows its frame if the
    // platform tells it this early; afterwards the user's place holds.
    if (!placed_) {
        placed_ = true;
        // Resized before it is placed, because the corner is computed from the frame's new size.
        resize(FirstSize());
        PlaceBesideOwner();
    }
}

QSize THelpViewer::FirstSize() const {
    // The owner may be a widget inside a window; it is that window the viewer stands beside.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!owner || !owner->isVisible() || !screen)
        return PreferredSize;
    // The width beside the owner is reckoned with frames, while resize takes the inside. With 10
    // pixels of frame, 790 and 610 are passed, and a result of 790 gives an inside width of 780.
    const int margins = frameGeometry().width() - width();
    const int frameWidth = WidthBeside(owner->frameGeometry(), PreferredSize.width() + margins,
                                       kLeastWidth + margins, screen->availableGeometry(), kGap);
    return {frameWidth - margins, PreferredSize.height()};
}

void THelpViewer::PlaceBesideOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible() || !owner->screen()) {
        MoveToScreenCentre(this);
        return;
    }
    move(CornerBeside(owner->frameGeometry(), frameGeometry().size(),
                      owner->screen()->availableGeometry(), kGap));
}

void THelpViewer::ReportUnreadable(const QString& path, const QString& fault) {
    // Path and fault are filled in by one arg call, so a "%2" in the path is left alone.
    const QString message =
        QStringLiteral(u"Impossible d'ouvrir le fichier d'aide «\u00A0%1\u00A0»\u00A0: %2.")
            .arg(path, fault);
    // The parent is the owner, not the viewer, which may still be hidden. exec returns once the
    // box is closed, so ShowFinder returns false only after that.
    TCentredBox<QMessageBox> box(QMessageBox::Warning, BoxCaption(), message, QMessageBox::Ok,
                                 parentWidget());
    MakeBoxWindow(&box);
    box.setObjectName(QStringLiteral("HelpErrorBox"));
    box.exec();
}
