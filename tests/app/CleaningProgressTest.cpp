// Long cleanings of a large real folder through the real window: the progress
// box, the window repainting, and input thrown away until the end.

#include "EventCounter.h"
#include "WindowFixture.h"

#include <controls/TaskProgress.h>

#include <QAccessible>
#include <QPushButton>
#include <QTimer>

#include <optional>

using Names = std::vector<std::string>;

namespace {

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");
constexpr int kManyFiles = 3000;

// What the event loop saw while a progress box was open.
struct DuringTheCleaning {
    QStringList texts;
    int windowPaints = 0;
};

class ProgressOfACleaning : public WindowTest {
protected:
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            folder.File("file" + std::to_string(i) + ".~pa");
        folder.File("keep.txt");
    }
    void TearDown() override {
        TTaskProgress::SetTiming({});
        WindowTest::TearDown();
    }

    static void ReportEveryStep() {
        TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    }

    // Clicks Clean, answers `answers`, and while a progress box is open
    // records its text, asks the window to repaint, and once tries Alt+F,
    // a click on Clean and a key in the list.
    DuringTheCleaning CleanWatching(const QStringList& answers) {
        DuringTheCleaning seen;
        std::optional<EventCounter> paints;
        QTimer watch;
        watch.setInterval(0);
        bool triedInput = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QStringLiteral("ProgressBox"))
                return;
            seen.texts << static_cast<TProgressBox*>(modal)->Text();
            if (!paints)
                paints.emplace(window.get(), QEvent::Paint);
            seen.windowPaints = paints->Count(); // those while the box was open
            window->update();
            if (triedInput)
                return;
            triedInput = true;
            QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
            QTest::mouseClick(window->NetBtn, Qt::LeftButton);
            QTest::keyClick(window->FileListBox, Qt::Key_End);
        });
        watch.start();
        const auto boxes = ClickClean(answers);
        watch.stop();
        EXPECT_EQ(boxes.size(), static_cast<std::size_t>(answers.size()));
        return seen;
    }

    // The number a progress text shows, whatever the digits are grouped with.
    static int CountIn(const QString& text) {
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit())
                digits += c;
        }
        return digits.toInt();
    }
};

} // namespace

TEST_F(ProgressOfACleaning, AShortCleaningShowsNoBox) {
    Fill(20);
    OpenWindow();
    const DuringTheCleaning seen = CleanWatching({Yes});
    EXPECT_TRUE(seen.texts.isEmpty());
    EXPECT_EQ(folder.Names(), (Names{"keep.txt"}));
}

// Both ways through the folder report their progress, in the window's
// language; the window repaints and takes no input until the end.
TEST_F(ProgressOfACleaning, ALongCleaningCountsTheDeletedEntriesInTheWindowsLanguage) {
    struct Case {
        const char* locale;
        QString mask;
        QString first;
        QString last;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", QStringLiteral("*.~??"),
         QStringLiteral("Suppression en cours : 1 fichier(s) supprimé(s)"),
         QStringLiteral("Suppression en cours : 3\u00a0000 fichier(s) supprimé(s)")},
        {"en_US.UTF-8", QStringLiteral("*.*"), QStringLiteral("Erasing: 1 file(s) erased"),
         QStringLiteral("Erasing: 3,001 file(s) erased")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.locale);
        Fill(kManyFiles);
        OpenWindow(row.locale);
        window->FileListBox->SetMask(row.mask);
        ReportEveryStep();

        const DuringTheCleaning seen = CleanWatching({Yes});

        ASSERT_FALSE(seen.texts.isEmpty());
        EXPECT_EQ(seen.texts.front().toStdString(), row.first.toStdString());
        EXPECT_EQ(seen.texts.back().toStdString(), row.last.toStdString());
        for (qsizetype i = 1; i < seen.texts.size(); ++i)
            EXPECT_LT(CountIn(seen.texts[i - 1]), CountIn(seen.texts[i]));
        EXPECT_GT(seen.windowPaints, 0);
        // Alt+F did not close the window, and the click on Clean asked nothing.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Listed().empty());
    }
}

TEST_F(ProgressOfACleaning, AFailureIsReportedOnceTheBoxHasClosed) {
    Fill(kManyFiles);
    folder.Folder("dir.~pa");
    OpenWindow();
    ReportEveryStep();
    QStringList modalsWhenTheErrorShows;
    {
        MessageBoxLog boxes({Yes, Ok});
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget();
                modal && modal->objectName() == QStringLiteral("ExceptionBox")) {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->isVisible() && top != modal && top != window.get())
                        modalsWhenTheErrorShows << top->objectName();
                }
                watch.stop();
            }
        });
        watch.start();
        QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        ASSERT_EQ(boxes.Seen().size(), 2u);
        EXPECT_EQ(boxes.Seen()[1].text, QStringLiteral("Accès au fichier refusé."));
    }
    EXPECT_TRUE(modalsWhenTheErrorShows.isEmpty())
        << modalsWhenTheErrorShows.join(' ').toStdString();
    // The window takes its keys again: Alt+F closes it.
    Settle();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

// Stop, by its button or Escape, in the window's language: the cleaning
// ends after the file in hand, what is deleted stays deleted, the rest
// stays, the list shows what is left, and no box follows.
TEST_F(ProgressOfACleaning, StopEndsTheCleaningWhereItIs) {
    const struct {
        const char* locale;
        const char* caption; // as the button shows it and a screen reader reads it
        bool byEscape;
    } rows[] = {
        {"fr_FR.UTF-8", "Arrêter", false},
        {"en_US.UTF-8", "Stop", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        Fill(kManyFiles);
        OpenWindow(row.locale);
        ReportEveryStep();
        QString caption;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box->objectName() != QStringLiteral("ProgressBox"))
                return;
            watch.stop();
            auto* stop = box->findChild<QPushButton*>();
            ASSERT_NE(stop, nullptr);
            caption = QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name);
            if (row.byEscape)
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            else
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                                  stop->mapTo(box, stop->rect().center()));
        });
        watch.start();

        EXPECT_EQ(ClickClean({Yes}).size(), 1u) << "no box after the stop";

        EXPECT_EQ(caption.toStdString(), row.caption);
        const std::size_t left = folder.Names().size();
        EXPECT_GT(left, 1u) << "stopped before the end";
        EXPECT_LT(left, kManyFiles + 1u) << "some files went";
        EXPECT_EQ(Listed().size(), left - 1) << "the list shows what is left";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        TearDown();
        for (const std::string& name : folder.Names())
            ::unlink(folder.PathOf(name).c_str());
    }
}
