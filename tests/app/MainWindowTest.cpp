#include <MainF.h>

#include <gtest/gtest.h>

TEST(MainWindow, IsBorderlessAndOfFixedSize) {
    TForm1 form;
    form.show();
    EXPECT_EQ(form.size(), QSize(456, 346));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}
