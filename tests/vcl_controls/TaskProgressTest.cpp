// A long task on the GUI thread: the progress box, the events handled
// meanwhile, and the input thrown away, on real widgets with real input.

#include "EventCounter.h"

#include <controls/TaskProgress.h>
#include <core/Application.h>
#include <core/Form.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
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
    // steps goes on.
    void RunTask(int steps, const std::function<void(const TTaskProgress&)>& step) {
        TTaskProgress progress(Count);
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] { step(progress); });
        timer.start();
        for (int i = 0; i < steps; ++i)
            progress.Advance();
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
// during the task or after it; input works again once it has ended.
TEST_F(LongTask, WindowsRepaintButInputIsThrownAway) {
    TTaskProgress::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    const EventCounter paints(&form_, QEvent::Paint);
    bool tried = false;
    bool closeRefused = false;
    bool boxStayed = false;
    RunTask(50, [&](const TTaskProgress& progress) {
        form_.update();
        if (tried)
            return;
        tried = true;
        QTest::mouseClick(button_, Qt::LeftButton);
        QTest::keyClicks(field_, QStringLiteral("typed"));
        QTest::keyClick(const_cast<TProgressBox*>(progress.Box()), Qt::Key_Escape);
        boxStayed = progress.Box()->isVisible();
        closeRefused = !form_.close();
    });
    ASSERT_TRUE(tried);
    EXPECT_GT(paints.Count(), 0);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(field_->text(), QString());
    EXPECT_TRUE(form_.isVisible());
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(boxStayed);

    QCoreApplication::processEvents();
    QTest::mouseClick(button_, Qt::LeftButton);
    QTest::keyClicks(field_, QStringLiteral("after"));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(field_->text(), QStringLiteral("after"));
}
