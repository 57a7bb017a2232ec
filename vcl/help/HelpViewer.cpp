#include "HelpViewer.h"

#include "HelpPresentation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

constexpr int TopicIdRole = Qt::UserRole;

QString& BoxCaption() {
    static QString caption;
    return caption;
}

} // namespace

THelpViewer::THelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));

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
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 460}); // room for the topics' titles
    splitter->setChildrenCollapsible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            ShowTopic(item->data(TopicIdRole).toString());
    });
    connect(index_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { IndexItemChosen(item); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::SetBoxCaption(const QString& caption) { BoxCaption() = caption; }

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

void THelpViewer::Load(const QString& path, THelpFile file) {
    fileName_ = path;
    file_ = std::move(file);
    currentTopicId_.clear();
    text_->clear();
    setWindowTitle(file_.Title);
    FillIndex();
    FillContents(); // last: choosing its first row shows the first topic
    tabs_->setCurrentWidget(contents_);
}

void THelpViewer::FillContents() {
    const QSignalBlocker quiet(contents_);
    contents_->clear();
    for (const THelpTopic& topic : file_.Topics) {
        auto* item = new QListWidgetItem(topic.Title, contents_);
        item->setData(TopicIdRole, topic.Id);
    }
    contents_->setCurrentRow(0);
    ShowTopic(file_.Topics.front().Id);
}

void THelpViewer::FillIndex() {
    const QSignalBlocker quiet(index_);
    index_->clear();
    for (const THelpIndexTerm* term : SortedIndex(file_)) {
        auto* item = new QTreeWidgetItem(index_, QStringList(term->Term));
        item->setData(0, TopicIdRole, term->TopicIds.front());
        if (term->TopicIds.size() < 2)
            continue;
        for (const QString& id : term->TopicIds) {
            auto* child = new QTreeWidgetItem(item, QStringList(file_.Topic(id)->Title));
            child->setData(0, TopicIdRole, id);
        }
    }
}

// A term naming several topics shows the first and unfolds the others.
void THelpViewer::IndexItemChosen(QTreeWidgetItem* item) {
    if (!item)
        return;
    if (item->childCount() > 0)
        item->setExpanded(true);
    ShowTopic(item->data(0, TopicIdRole).toString());
}

void THelpViewer::ShowTopic(const QString& id) {
    const THelpTopic* topic = file_.Topic(id);
    if (!topic || id == currentTopicId_)
        return;
    currentTopicId_ = id;
    text_->setHtml(TopicHtml(*topic));
}

void THelpViewer::Present() {
    if (!sized_) {
        resize(780, 500);
        sized_ = true;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void THelpViewer::ReportUnreadable(const QString& path, const QString& fault) {
    const QString message =
        QStringLiteral(u"Impossible d'ouvrir le fichier d'aide «\u00A0%1\u00A0»\u00A0: %2.")
            .arg(path, fault);
    QMessageBox box(QMessageBox::Warning, BoxCaption(), message, QMessageBox::Ok, parentWidget());
    box.setObjectName(QStringLiteral("HelpErrorBox"));
    box.exec();
}
