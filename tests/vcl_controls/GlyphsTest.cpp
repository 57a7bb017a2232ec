// The pictures of the close and help buttons.

#include "ButtonPicture.h"

#include <controls/BitBtnGlyphs.h>

#include <gtest/gtest.h>

TEST(ButtonPictures, AreTwoFramesOfSixteenColoursOnPurple) {
    ExpectButtonPicture(CloseGlyph(), "close");
    ExpectButtonPicture(HelpGlyph(), "help");
}
