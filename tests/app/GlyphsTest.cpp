// The pictures of the Clean and language buttons.

#include "ButtonPicture.h"

#include <app/Glyphs.h>

#include <gtest/gtest.h>

TEST(ProgramPictures, AreTwoFramesOfSixteenColoursOnPurple) {
    const struct {
        QImage picture;
        const char* name;
    } rows[] = {{BroomGlyph(), "broom"}, {GlobeGlyph(), "globe"}};
    for (const auto& row : rows)
        ExpectButtonPicture(row.picture, row.name);
}
