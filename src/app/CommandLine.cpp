// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "app/CommandLine.h"

#include "platform/Language.h"
#include "ui/ProgramVersion.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace tasselio {
namespace {

// Turns the program's arguments into a CommandLine that tells the caller whether to start, print
// or fail. parseCommandLine registers the program's options along with Qt's, parses once, and
// sends both a parse failure and a second file through badUsage. It only counts the files; whether
// one can be opened is judged separately by fileArgumentProblem. The texts go through earlyText,
// since translations are not loaded yet.
constexpr const char* context = "tasselio::CommandLine";

// The macro only marks the text for extraction and needs its context as a literal, so that literal
// must stay equal to `context`, which is what earlyText is given.
constexpr const char* usageText = QT_TRANSLATE_NOOP(
    "tasselio::CommandLine",
    "Uso: tasselio [opzioni] [puzzle.pzl]\n"
    "Taglia un'immagine in pezzi di puzzle a incastro e ricomponila su due tavoli.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help        mostra questo aiuto ed esce\n"
    "  -v, --version     mostra la versione ed esce\n"
    "  --new-instance    apre un'altra copia del programma anche se una è già aperta;\n"
    "                    senza, il file va alla copia aperta, che passa in primo piano\n"
    "\n"
    "Argomenti:\n"
    "  puzzle.pzl        un file di puzzle da aprire all'avvio\n");

// Options QApplication takes itself; they come with a value unless listed
// as switches.
constexpr const char* qtValueOptions[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",       "display",
    "geometry",     "qwindowgeometry",    "qwindowicon",   "qwindowtitle", "title",
    "style",        "stylesheet",         "session",       "name",         "visual",
    "qmljsdebugger"};
// An option must be in the right list: were "reverse" among those with a value, "-reverse
// puzzle.pzl" would take the file's name as that value.
constexpr const char* qtSwitches[] = {"reverse", "sync", "nograb", "dograb", "widgetcount"};

// Registers Qt's options only so that the parser does not call them unknown; their values are
// never read here.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : qtValueOptions) {
        // The value name makes the parser expect a value. Without it, "-platform offscreen" would
        // leave "offscreen" behind as a file argument.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine badUsage(const QString& error) {
    CommandLine result;
    result.outcome = CommandLine::Outcome::BadUsage;
    // Both texts go into one arg call, so a "%2" typed by the user inside the error is not
    // replaced by the usage text.
    result.output = QStringLiteral("tasselio: %1\n\n%2").arg(error, earlyText(context, usageText));
    return result;
}

// Qt's own reasons are in English whatever the program speaks, as its
// translations are not loaded yet: the two that a user meets are said here.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    // Unknown options are reported first, even if the last option also lacks its value.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return earlyText(context,
                         QT_TRANSLATE_NOOP("tasselio::CommandLine", "opzione sconosciuta: %1."))
            .arg(unknown.join(QStringLiteral(", ")));
    // An option that takes a value can only miss it at the end.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    for (const char* name : qtValueOptions)
        if (last == QStringLiteral("-%1").arg(QLatin1String(name)) ||
            last == QStringLiteral("--%1").arg(QLatin1String(name)))
            return earlyText(context,
                             QT_TRANSLATE_NOOP("tasselio::CommandLine", "manca il valore dopo %1."))
                .arg(last);
    // What is left, such as "--new-instance=1", keeps Qt's wording.
    return parser.errorText();
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash; so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption newInstance("new-instance");
    parser.addOptions({help, version, newInstance});
    addQtOptions(parser);
    // parse() reports failure to us, where process() would print its own message and exit.
    if (!parser.parse(arguments)) return badUsage(parseError(parser, arguments));

    CommandLine result;
    // Help wins when both options are given.
    if (parser.isSet(help)) {
        result.outcome = CommandLine::Outcome::Printed;
        result.output = earlyText(context, usageText);
    } else if (parser.isSet(version)) {
        result.outcome = CommandLine::Outcome::Printed;
        result.output = QStringLiteral("tasselio %1\n").arg(programVersion());
    }
    result.files = parser.positionalArguments();
    result.newInstance = parser.isSet(newInstance);
    // Only a real start limits the files: "--help a.pzl b.pzl" still prints the help, while "a.pzl
    // b.pzl" is refused.
    if (result.outcome == CommandLine::Outcome::Run && result.files.size() > 1)
        return badUsage(earlyText(
            context, QT_TRANSLATE_NOOP("tasselio::CommandLine",
                                       "si può aprire un solo file di puzzle alla volta.")));
    return result;
}

std::optional<QString> fileArgumentProblem(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return earlyText(context,
                         QT_TRANSLATE_NOOP("tasselio::CommandLine", "Il file «%1» non esiste."))
            .arg(path);
    // A folder named "x.pzl" fails the first test. The ending is matched by case, so "X.PZL" is
    // refused.
    if (!file.isFile() || !path.endsWith(QLatin1String(".pzl")))
        return earlyText(context, QT_TRANSLATE_NOOP("tasselio::CommandLine",
                                                    "«%1» non è un file di puzzle (.pzl)."))
            .arg(path);
    return std::nullopt;
}

// Not for the output of badUsage, which already carries the prefix.
void printError(const QString& text) {
    std::fprintf(stderr, "tasselio: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace tasselio
