// The manual, in both languages, names every option --help prints, and no
// other.

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using Options = std::set<std::string>;

// "-x, --long" of each entry of the OPTIONS section, "\-" read as "-".
Options ManualOptions(const std::string& path) {
    std::ifstream page(path);
    EXPECT_TRUE(page) << path;
    std::string line;
    bool inOptions = false;
    bool entry = false;
    Options options;
    // This matches a tag line such as `.BI "\-o, \-\-out\-file ` with or without the quote. The
    // long name may hold backslashes, so `out\-file` is captured whole and becomes `out-file`
    // further down.
    const std::regex names(R"(^\.BI? "?\\-(.), \\-\\-([a-z\\-]+))");
    while (std::getline(page, line)) {
        if (line.starts_with(".SH"))
            inOptions = line == ".SH OPTIONS";
        std::smatch match;
        // `entry` still speaks of the previous line here, so only the line directly after a `.TP`
        // can name an option; running text that mentions one is not counted.
        if (inOptions && entry && std::regex_search(line, match, names)) {
            std::string name = match[2];
            name = std::regex_replace(name, std::regex(R"(\\-)"), "-");
            options.insert("-" + match[1].str() + ", --" + name);
        }
        entry = line == ".TP";
    }
    return options;
}

Options HelpOptions(const std::string& locale) {
    // LC_ALL and LC_MESSAGES outrank LANG, so they are removed or the caller's own settings could
    // decide the language.
    const RunResult help =
        RunProgram({"--help"}, {.Environment = {locale}, .Unset = {"LC_ALL", "LC_MESSAGES"}});
    EXPECT_EQ(help.Status, 0);
    const std::regex names(R"(^  -(.), --([a-z-]+))");
    Options options;
    std::istringstream lines(help.Out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_search(line, match, names))
            options.insert("-" + match[1].str() + ", --" + match[2].str());
    }
    return options;
}

} // namespace

TEST(Manual, NamesEveryOptionTheHelpPrintsInBothLanguages) {
    const Options english = HelpOptions("LANG=en_US.UTF-8");
    // The fixed count keeps the comparisons below from passing on empty sets, should the help's
    // layout stop matching the pattern.
    EXPECT_EQ(english.size(), 9u) << "every option, each with its short form";
    EXPECT_EQ(ManualOptions(BRIVANE_MANUAL_EN), english);
    EXPECT_EQ(ManualOptions(BRIVANE_MANUAL_FR), HelpOptions("LANG=fr_FR.UTF-8"));
}
