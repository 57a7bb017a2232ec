/*
 * Checks how names kept as raw bytes become text to show, how typed text becomes bytes again, how
 * a name is joined to its folder and which names can stand for one entry.
 */
#include <fs/RawName.h>

#include <gtest/gtest.h>

TEST(DisplayName, DecodesUtf8AndShowsEachInvalidByteAsAReplacement) {
    // Each byte that fits no valid sequence gives its own replacement: a three-byte character cut
    // after two bytes shows two, and an encoded surrogate shows three.
    const struct {
        std::string name;
        QString shown;
    } rows[] = {
        {"caf\xC3\xA9", QString::fromUtf8("café")},
        {"a\xFF-b", QStringLiteral("a\uFFFD-b")},
        {"\xE2\x82", QStringLiteral("\uFFFD\uFFFD")},
        {"\xC0\xAF", QStringLiteral("\uFFFD\uFFFD")},
        {"\xED\xA0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"\xEF\xBB\xBFx", QStringLiteral("\uFEFFx")}, // a leading BOM is part of the name
        {"", QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplayName(row.name), row.shown) << row.name;
}

TEST(ToRawName, GivesBackTheUtf8OfATypedName) {
    EXPECT_EQ(ToRawName(QString::fromUtf8("été *.~??")), "\xC3\xA9t\xC3\xA9 *.~??");
}

TEST(JoinPath, OneSlashBetweenFolderAndName) {
    // The slash is added only after a folder that is not empty and does not end in one; an empty
    // folder leaves the name relative.
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } rows[] = {
        {"/tmp", "a", "/tmp/a"},
        {"/tmp/", "a", "/tmp/a"},
        {"/", "a", "/a"},
        {"", "a", "a"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(JoinPath(row.folder, row.name), row.path) << row.folder;
}

TEST(IsPlainEntryName, OnlyNamesThatStandForOneEntry) {
    const struct {
        // Built with its length in the last row, so that the zero byte and the "b" after it are
        // really part of the name.
        std::string name;
        bool plain;
    } rows[] = {
        {"a", true},   {".a", true},   {"...", true}, {"a*?", true},
        {"-rf", true}, {"\xFF", true}, {"", false},   {".", false},
        {"..", false}, {"a/b", false}, {"/", false},  {std::string("a\0b", 3), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsPlainEntryName(row.name), row.plain) << row.name;
}
