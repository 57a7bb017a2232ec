#include "ModalDialogs.h"

#include <core/Application.h>
#include <core/Form.h>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main form, shown and registered for the length of a test.
class ShownMainForm : public ::testing::Test {
protected:
    void SetUp() override {
        form_.SetClientSize(200, 100);
        Application->SetMainForm(&form_);
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    void TearDown() override { Application->SetMainForm(nullptr); }

    TForm form_;
};

} // namespace

TEST_F(ShownMainForm, AnErrorBoxGivesTheActivationBackToTheWindowThatHadIt) {
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    {
        const MessageBoxAnswer ok(QStringLiteral("OK"));
        Application->ShowException(QStringLiteral("Accès au fichier refusé"));
        ASSERT_TRUE(ok.Seen());
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
}

// A box that opens right after another one can find no window active yet:
// the main form is activated once it closes all the same.
TEST_F(ShownMainForm, ABoxOpenedWhileNoWindowIsActiveReturnsToTheMainForm) {
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    QTRY_VERIFY(QApplication::activeWindow() == nullptr);
    {
        const MessageBoxAnswer ok(QStringLiteral("OK"));
        Application->ShowException(QStringLiteral("Accès au fichier refusé"));
        ASSERT_TRUE(ok.Seen());
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
}
