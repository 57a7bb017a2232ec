// A long task on the GUI thread: the progress box, the events handled
// meanwhile, the Stop button, and the input thrown away, on real widgets with
// real input.

#include "EventCounter.h"

#include <controls/TaskProgress.h>
#include <core/Application.h>
#include <core/Form.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString Count(std::int64_t done) {
    return QString::number(done);
}

// A main form with a button and a field, shown and active.
class LongTask : public ::testing::Test {
protected:
    void SetUp() override {
        form_.SetClientSize(240, 120);
        button_ = new QPushButton(QStringLiteral("Go"), &form_);
        field_ = new QLineEdit(&form_);
        field_->move(0, 60);
        QObject::connect(button_, &QPushButton::clicked, [this] { ++clicks_; });
        Application->SetMainForm(&form_);
        form_.show();
        form_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        field_->setFocus();
    }
    void TearDown() override {
        Application->SetMainForm(nullptr);
        TTaskProgress::SetTiming({});
    }

    // Runs `step` each time the event loop turns while a task of `steps`
    // steps goes on, or fewer when Stop is pressed, as the program runs one;
    // returns the steps done.
    std::int64_t RunTask(int steps, const std::function<void(const TTaskProgress&)>& step,
                         const QString& stopCaption = QStringLiteral("&Stop")) {
        TTaskProgress progress(Count, stopCaption);
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] { step(progress); });
        timer.start();
        for (int i = 0; i < steps && !progress.StopAsked(); ++i)
            progress.Advance();
        return progress.Done();
    }

    TForm form_;
    QPushButton* button_ = nullptr;
    QLineEdit* field_ = nullptr;
    int clicks_ = 0;
};

} // namespace

TEST_F(LongTask, AShortOneShowsNothingAndHandlesNoEvent) {
    bool eventsHandled = false;
    RunTask(10000, [&](const TTaskProgress&) { eventsHandled = true; });
    EXPECT_FALSE(eventsHandled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LongTask, ALongOneShowsACentredModalBoxWithTheStepsDoneSoFar) {
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    QStringList texts;
    QString caption;
    RunTask(5, [&](const TTaskProgress& progress) {
        const QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box, progress.Box());
        texts << progress.Box()->Text();
        caption = box->windowTitle();
    });
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), QStringLiteral("1"));
    EXPECT_EQ(texts.back(), QStringLiteral("5"));
    EXPECT_EQ(caption, QStringLiteral("Brivane"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
}

TEST_F(LongTask, TheBoxIsCentredOnTheScreen) {
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    QRect frame;
    RunTask(3, [&](const TTaskProgress& progress) { frame = progress.Box()->frameGeometry(); });
    const QRect screen = form_.screen()->geometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

// The windows repaint, but neither keys, clicks nor a request to close act,
// during the task or after it, and none of them stops it, nor does a key held
// down since before the box opened; input works again once it has ended.
TEST_F(LongTask, WindowsRepaintButInputIsThrownAway) {
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    const EventCounter paints(&form_, QEvent::Paint);
    bool tried = false;
    bool closeRefused = false;
    const std::int64_t done = RunTask(50, [&](const TTaskProgress& progress) {
        form_.update();
        if (tried)
            return;
        tried = true;
        QTest::mouseClick(button_, Qt::LeftButton);
        QTest::keyClicks(field_, QStringLiteral("typed"));
        QTest::keyClick(field_, Qt::Key_Escape);
        closeRefused = !form_.close();
        QTest::simulateEvent(progress.Box()->windowHandle(), true, Qt::Key_Return, {},
                             QStringLiteral("\r"), true);
    });
    ASSERT_TRUE(tried);
    EXPECT_EQ(done, 50);
    EXPECT_GT(paints.Count(), 0);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(field_->text(), QString());
    EXPECT_TRUE(form_.isVisible());
    EXPECT_TRUE(closeRefused);

    QCoreApplication::processEvents();
    QTest::mouseClick(button_, Qt::LeftButton);
    QTest::keyClicks(field_, QStringLiteral("after"));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(field_->text(), QStringLiteral("after"));
}

// The box's one button, under the text, with the focus; screen readers read
// its caption without the "&".
TEST_F(LongTask, TheBoxHasAStopButtonUnderItsText) {
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    bool seen = false;
    RunTask(3, [&](const TTaskProgress& progress) {
        if (seen)
            return;
        seen = true;
        const QList<QPushButton*> buttons = progress.Box()->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        const QPushButton* stop = buttons.front();
        const QWidget* text = progress.Box()->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        EXPECT_GE(stop->geometry().top(), text->geometry().bottom());
        EXPECT_TRUE(stop->isDefault());
        EXPECT_EQ(progress.Box()->focusWidget(), stop);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(stop));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Stop"));
    });
    EXPECT_TRUE(seen);
}

// Every way of pressing Stop, as the window system delivers it to the box,
// ends the task after the step it was pressed in; what else the user does
// meanwhile is thrown away as before, and acts neither then nor afterwards.
TEST_F(LongTask, StopEndsTheTaskAfterTheCurrentStep) {
    const struct {
        const char* way;
        std::function<void(QWindow* box, QPoint stopCentre)> press;
    } rows[] = {
        {"a click on Stop",
         [](QWindow* box, QPoint stop) { QTest::mouseClick(box, Qt::LeftButton, {}, stop); }},
        {"Space on Stop, which has the focus",
         [](QWindow* box, QPoint) { QTest::keyClick(box, Qt::Key_Space); }},
        {"Enter", [](QWindow* box, QPoint) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Escape", [](QWindow* box, QPoint) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"the access key",
         [](QWindow* box, QPoint) { QTest::keyClick(box, Qt::Key_S, Qt::AltModifier); }},
        {"the window manager closing the box", [](QWindow* box, QPoint) { box->close(); }},
    };
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.way);
        std::int64_t pressedAt = -1;
        bool boxStayed = false;
        const std::int64_t done = RunTask(100000, [&](const TTaskProgress& progress) {
            // Keys reach the box once the window system has made it active.
            if (pressedAt >= 0 || QApplication::activeWindow() != progress.Box())
                return;
            pressedAt = progress.Done();
            const QPushButton* stop = progress.Box()->findChild<QPushButton*>();
            row.press(progress.Box()->windowHandle(), stop->geometry().center());
            boxStayed = progress.Box()->isVisible();
            QTest::mouseClick(button_, Qt::LeftButton);
            QTest::keyClicks(field_, QStringLiteral("typed"));
            QTest::keyClick(form_.windowHandle(), Qt::Key_X);
            form_.windowHandle()->close();
        });
        ASSERT_GE(pressedAt, 0) << "the box never became active";
        EXPECT_TRUE(boxStayed);
        EXPECT_EQ(done, pressedAt);

        QCoreApplication::processEvents();
        EXPECT_EQ(clicks_, 0);
        EXPECT_EQ(field_->text(), QString());
        EXPECT_TRUE(form_.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (const QWidget* window : QApplication::topLevelWidgets())
            EXPECT_TRUE(window == &form_ || !window->isVisible())
                << window->objectName().toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    }
}

// Without a caption the box has no button, and neither Escape nor a request
// to close it stops the task.
