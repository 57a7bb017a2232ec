/*
 * Checks that a form survives a failing creation handler, which ends in an error box, and that it
 * opens centred at the size asked for.
 */
#include "ModalDialogs.h"

#include <base/Exception.h>
#include <core/Form.h>

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form whose creation handler fails halfway.
class FailingForm : public TForm {
public:
    explicit FailingForm(std::vector<std::string>& steps) {
        OnCreate = [&steps](TObject*) {
            steps.push_back("create");
            throw EInOutError(5);
        };
        // Returns although the handler throws, so the step below is still recorded.
        DoCreate();
        steps.push_back("after create");
    }
};

} // namespace

TEST(Form, AFailureInTheCreationHandlerIsReportedAndCreationGoesOn) {
    std::vector<std::string> steps;
    // Must exist before the form, because the box opens inside the form's constructor.
    MessageBoxLog boxes({QStringLiteral("OK")});
    FailingForm form(steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"create", "after create"}));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].caption, QStringLiteral("Brivane"));
    // Code 5 gives this text, with the full stop added.
    EXPECT_EQ(boxes.Seen()[0].text, QStringLiteral("Accès au fichier refusé."));
    EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
}

TEST(Form, IsCentredOnTheScreenWhenFirstShown) {
    TForm form;
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetClientSize(456, 346);
    form.SetPosition(TPosition::poScreenCenter);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Without a border, the geometry is the client area itself.
    EXPECT_EQ(form.geometry().center(), form.screen()->geometry().center());
    EXPECT_EQ(form.size(), QSize(456, 346));
}
