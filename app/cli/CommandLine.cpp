/*
 * Turns the argument list into a TCommandLine and writes the help text, both from the one table
 * kOptions. ReadCommandLine lets QCommandLineParser split the arguments, then answers parse
 * errors, help, version and options that do not combine, in that order, before it fills in the
 * rest. Wrong use comes back as a value whose WrongUseLine holds the message; nothing is printed
 * here. IsCommandLineForm works on the raw argv and needs neither the parser nor the texts.
 */
#include "CommandLine.h"

#include "ArgumentText.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The options, in the order --help lists them; each description is a text
// of the user's language.
struct TOptionRow {
    const char* Short;
    const char* Long;
    // A pointer to member, so that the table can be constexpr and serve whichever language's texts
    // are passed in.
    QString TCommandLineTexts::*Description;
    bool TakesMask = false;
};

// ReadCommandLine asks for options by the long names written here, so a name changed in one place
// must change in the other.
constexpr TOptionRow kOptions[] = {
    {"l", "list", &TCommandLineTexts::ListOption},
    {"c", "clean", &TCommandLineTexts::CleanOption},
    {"n", "dry-run", &TCommandLineTexts::DryRunOption},
    {"y", "yes", &TCommandLineTexts::YesOption},
    {"m", "mask", &TCommandLineTexts::MaskOption, true},
    {"r", "recursive", &TCommandLineTexts::RecursiveOption},
    {"0", "null", &TCommandLineTexts::NullOption},
    {"h", "help", &TCommandLineTexts::HelpOption},
    {"v", "version", &TCommandLineTexts::VersionOption},
};

QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString LongName(const char* name) {
    return Dashed(QString::fromLatin1(name));
}

// The option the parser found with no value: it names it in quotes.
QString OptionWithoutValue(const QString& errorText) {
    // For "Missing value after '-m'." the quotes stand at 20 and 23, which leaves the two
    // characters -m. Fewer than two quotes give --mask, the one option that takes a value.
    const qsizetype first = errorText.indexOf(QLatin1Char('\''));
    const qsizetype last = errorText.lastIndexOf(QLatin1Char('\''));
    return first >= 0 && last > first ? errorText.mid(first + 1, last - first - 1)
                                      : LongName("mask");
}

TCommandLine WrongUse(QString line) {
    TCommandLine command;
    command.Form = TCommandLine::TForm::WrongUse;
    command.WrongUseLine = std::move(line);
    return command;
}

} // namespace

bool IsCommandLineForm(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--") == 0)
            return true;
        // A lone "-" does not count and stays a folder name. Reading [1] is within the string,
        // since [0] is not its terminator.
        if (argv[index][0] == '-' && argv[index][1] != '\0')
            return true;
    }
    return false;
}

TCommandLine ReadCommandLine(const QStringList& arguments, const TCommandLineTexts& texts) {
    QCommandLineParser parser;
    for (const TOptionRow& row : kOptions) {
        QCommandLineOption option({QString::fromLatin1(row.Short), QString::fromLatin1(row.Long)},
                                  texts.*row.Description);
        if (row.TakesMask)
            option.setValueName(texts.MaskValue);
        parser.addOption(option);
    }
    QStringList withProgram = arguments;
    // parse() takes the first entry as the program's name and skips it; without this one the first
    // argument would be lost.
    withProgram.prepend(QStringLiteral("brivane"));
    if (!parser.parse(withProgram)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return WrongUse(texts.UnknownOption.arg(Dashed(unknown.first())));
        return WrongUse(texts.MissingValue.arg(OptionWithoutValue(parser.errorText())));
    }
    const auto set = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    TCommandLine command;
    // Help wins over version, and both over the checks below: --help --yes is Help, not wrong use.
    if (set("help")) {
        command.Form = TCommandLine::TForm::Help;
        return command;
    }
    if (set("version")) {
        command.Form = TCommandLine::TForm::Version;
        return command;
    }
    if (set("list") && set("clean"))
        return WrongUse(texts.CannotGoTogether.arg(LongName("list"), LongName("clean")));
    if (set("dry-run") && set("yes"))
        return WrongUse(texts.CannotGoTogether.arg(LongName("dry-run"), LongName("yes")));
    for (const char* name : {"dry-run", "yes"}) {
        if (set("list") && set(name))
            return WrongUse(texts.CannotGoTogether.arg(LongName("list"), LongName(name)));
    }
    // Past this block the Window form has no option set: -n alone asks for --clean, -r alone for
    // --list or --clean.
    if (!set("list") && !set("clean")) {
        for (const char* name : {"dry-run", "yes"}) {
            if (set(name))
                return WrongUse(texts.NeedsClean.arg(LongName(name)));
        }
        for (const char* name : {"mask", "recursive", "null"}) {
            if (set(name))
                return WrongUse(texts.NeedsAction.arg(LongName(name)));
        }
    }
    command.Form = set("list")    ? TCommandLine::TForm::List
                   : set("clean") ? TCommandLine::TForm::Clean
                                  : TCommandLine::TForm::Window;
    if (set("mask"))
        command.Mask = DisplayName(ArgumentBytes(parser.value(QStringLiteral("mask"))));
    command.DryRun = set("dry-run");
    command.Yes = set("yes");
    command.Recursive = set("recursive");
    command.NullEnded = set("null");
    for (const QString& folder : parser.positionalArguments())
        command.Folders.push_back(ArgumentBytes(folder));
    return command;
}

QString HelpText(const TCommandLineTexts& texts) {
    std::vector<std::pair<QString, QString>> rows;
    qsizetype width = 0;
    for (const TOptionRow& row : kOptions) {
        QString names = QStringLiteral("-%1, --%2")
                            .arg(QString::fromLatin1(row.Short), QString::fromLatin1(row.Long));
        if (row.TakesMask)
            names += QLatin1Char(' ') + texts.MaskValue;
        // Measured before the move below empties names. With MASK the widest names take 15
        // characters, so every description starts 19 in: 2 of indent, 15, and 2 between.
        width = std::max(width, names.size());
        rows.emplace_back(std::move(names), texts.*row.Description);
    }
    QString help = texts.Usage + QLatin1Char('\n') + texts.OptionsHeading + QLatin1Char('\n');
    for (const auto& [names, description] : rows)
        help +=
            QStringLiteral("  ") + names.leftJustified(width + 2) + description + QLatin1Char('\n');
    return help + QLatin1Char('\n') + texts.ExitStatus;
}
