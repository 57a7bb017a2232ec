#include <ReferenceOrder.h>
#include <fs/Wildcard.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct MatchRow {
    const char* pattern;
    std::string name;
    bool matches;
};

void ExpectRows(const std::vector<MatchRow>& rows) {
    for (const MatchRow& row : rows)
        EXPECT_EQ(TWildcard(row.pattern).Matches(row.name), row.matches)
            << "pattern \"" << row.pattern << "\" against \"" << row.name << "\"";
}

} // namespace

TEST(Wildcard, StarAndQuestionMark) {
    ExpectRows({
        {"*.~??", "Unit1.~pa", true},
        {"*.~??", "Unit1.~p", false},
        {"*.~??", "Unit1.~pas", false},
        {"*.~??", ".~ab", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"a*z", "a.b.z", true}, // a star takes dots too
        {"*a", "bba", true},
        {"*a", "bab", false},
        {"?*?", "a", false},
        {"?*?", "ab", true},
        {"a**b", "aXYb", true},
        {"*", "x", true},
        {"*.bak", "x.bak.old", false},
        {"ab*ba", "aba", false}, // what precedes the last star and what follows never overlap
        {"ab*ba", "abba", true},
        {"a*?", "a", false},
        {"*?\xC3\xA9", "x\xC3\x89", true}, // the end, by characters: "?" and "é" against "xÉ"
        {"my file.*", "my file.doc", true},
    });
}

TEST(Wildcard, CaseDoesNotMatterBySimpleCaseFolding) {
    ExpectRows({
        {"*.BAK", "notes.bak", true},
        {"*.bak", "NOTES.BAK", true},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true}, // "Été" and "éTÉ"
        {"k", "\xE2\x84\xAA", true},                      // KELVIN SIGN folds to "k"
        {"\xC3\x9F", "\xE1\xBA\x9E", true},               // capital sharp s folds to "ß"
        {"ss", "\xC3\x9F", false},                        // simple folding: "ß" stays one letter
        {"\xD0\x90*", "\xD0\xB0\xD0\xB1", true},          // Cyrillic "А*" against "аб"
    });
}

TEST(Wildcard, QuestionMarkIsOneCodePointOrOneInvalidByte) {
    ExpectRows({
        {"?", "\xC3\xA9", true}, // "é": two bytes, one character
        {"??", "\xC3\xA9", false},
        {"?", "\xF0\x9F\x98\x80", true}, // four bytes, one character
        {"a?", "a\xFF", true},
        {"a??", "a\xFF\xFE", true},
        {"a?", "a\xFF\xFE", false},
        {"??", "\xE2\x82", true}, // a cut sequence: two invalid bytes
        {"?", "\xE2\x82", false},
        {"??", "\xC0\xAF", true},      // an overlong "/" is two invalid bytes
        {"???", "\xED\xA0\x80", true}, // an encoded surrogate is three
        {"\xFF", "\xFF", true},        // an invalid byte matches itself only
        {"\xFF", "\xFE", false},
        {"\xC3", "\xC3\xA9", false},     // and never part of a valid character
        {"\xEF\xBF\xBD", "\xFF", false}, // nor the replacement character it shows as
    });
}

TEST(Wildcard, PatternEndingInDotStarAlsoMatchesNamesWithoutDot) {
    ExpectRows({
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"*.*", ".profile", true},
        {"*.*", "-", true},
        {"foo.*", "foo", true},
        {"FOO.*", "foo.c", true},
        {"foo.*", "foobar", false},
        {"foo.*", "fo", false},
        {"a*.*", "abc", true},
        {"*.b*", "ab", false}, // only a final ".*" has the rule
        {"x.?", "x", false},
    });
}

TEST(Wildcard, OnlyStarAndQuestionMarkAreSpecial) {
    ExpectRows({
        {"[ab]", "a", false},
        {"[ab]", "[ab]", true},
        {"[", "[", true},
        {"a\\*", "a\\bc", true},
        {"a\\b", "a\\b", true},
        {"{a,b}", "a", false},
        {"+(x)", "+(x)", true},
    });
}

TEST(Wildcard, EmptyPatternsAndPatternsWithSlashMatchNothing) {
    ExpectRows({
        {"", "a", false},
        {"*/*", "a", false},
        {"../*", "x", false},
        {"/", "a", false},
        {"*/", "a", false},
    });
}

TEST(Wildcard, ManyStarsGiveTheRightAnswerOnLongNames) {
    const std::string as(255, 'a');
    const std::string endsInB = std::string(254, 'a') + "b";
    ExpectRows({
        {"a*a*a*a*a*a*a*b", as, false},
        {"a*a*a*a*a*a*a*b", endsInB, true},
        {"*a*a*a*a*a*a*a*a*a*a*a*a*c", as, false},
        {"?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*b", endsInB, true},
    });
}

TEST(SplitMask, SemicolonsSeparateAndEmptyPartsGo) {
    const struct {
        const char* mask;
        std::vector<std::string> parts;
    } rows[] = {
        {"*.pas;*.dpr", {"*.pas", "*.dpr"}},
        {";;*.a;", {"*.a"}},
        {"", {}},
        {"a b;c", {"a b", "c"}}, // spaces belong to the pattern
        {"*.*", {"*.*"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SplitMask(row.mask), row.parts) << row.mask;
}

TEST(Mask, ANameMatchesWhenAnyPartMatchesEachPartOnItsOwn) {
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } rows[] = {
        {"a;b", "a", true},
        {"a;b", "B", true},
        {"a;b", "a;b", false}, // ";" separates, it is no character of a part
        {"*.txt;*.bak", "x.BAK", true},
        {"*.txt;*.bak", "x.txt.old", false},
        {"*;*", "anything;at all", true},
        {"../*;*.bak", "y.bak", true}, // a part holding "/" matches nothing, the others still do
        {"../*;*.bak", "y.txt", false},
        {"*/*", "x", false},
        {";;", "x", false}, // no part at all
        {"", "x", false},
        {"x.*;", "x", true}, // each part keeps its own ".*" rule
    };
    for (const auto& row : rows)
        EXPECT_EQ(TMask(row.mask).Matches(row.name), row.matches) << row.mask << " / " << row.name;
}

TEST(FoldedName, CaseGoesInvalidBytesStayDistinct) {
    EXPECT_EQ(FoldedName("\xC3\x89T\xC3\xA9"), U"\u00E9t\u00E9");
    EXPECT_NE(FoldedName("a\xFF"), FoldedName("a\xFE"));
    EXPECT_NE(FoldedName("\xFF"), FoldedName("\xEF\xBF\xBD"));
    EXPECT_EQ(FoldedName("\xE2\x82").size(), 2u);
}

TEST(CompareNames, FoldedOrderThenBytes) {
    const struct {
        std::string a, b;
        int sign;
    } rows[] = {
        {"a", "B", -1},
        {"A", "a", -1}, // same folded name: the bytes decide
        {"a", "a", 0},
        {"ab", "abc", -1},
        {"\xC3\x89", "\xC3\xA9", -1}, // "É" before "é"
        {"\xC3\xA9", "f", 1},         // by code point, after every ASCII letter
        {"z", "\xFF", -1},            // invalid bytes after every character
        {"a\xFE", "a\xFF", -1},
        {"a.txt", "a_txt", -1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CompareNames(row.a, row.b), row.sign) << row.a << " / " << row.b;
        EXPECT_EQ(CompareNames(row.b, row.a), -row.sign) << row.b << " / " << row.a;
    }
}

TEST(CompareNames, SortsAFolderListing) {
    std::vector<std::string> names = {
        "b.txt", "\xC3\x89t\xC3\xA9", "A.txt", "a.txt", "\xFF", "B.TXT", "c"};
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return CompareNames(x, y) < 0; });
    const std::vector<std::string> expected = {
        "A.txt", "a.txt", "B.TXT", "b.txt", "c", "\xC3\x89t\xC3\xA9", "\xFF"};
    EXPECT_EQ(names, expected);
}
