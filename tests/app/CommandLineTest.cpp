// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The command line: what each form of it asks of the program.
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

using Outcome = CommandLine::Outcome;

// One command line and what parsing it must give. For BadUsage the files and newInstance are not
// compared, so their values in those rows claim nothing.
struct Case {
    QStringList arguments; // without the program's name
    Outcome outcome;
    QStringList files;
    bool newInstance;
};

// In the rows, "--" turns the "--strano.pzl" after it into a file, and "offscreen" is taken as the
// value of -platform, which leaves mio.pzl as the only file. With -v the file is still collected
// although the outcome is Printed.
TEST(CommandLineTest, EachFormAsksWhatTheConventionsSay) {
    const Case cases[] = {
        {{}, Outcome::Run, {}, false},
        {{"mio.pzl"}, Outcome::Run, {"mio.pzl"}, false},
        {{"--new-instance", "mio.pzl"}, Outcome::Run, {"mio.pzl"}, true},
        {{"--", "--strano.pzl"}, Outcome::Run, {"--strano.pzl"}, false},
        {{"--help"}, Outcome::Printed, {}, false},
        {{"-h"}, Outcome::Printed, {}, false},
        {{"--version"}, Outcome::Printed, {}, false},
        {{"-v", "mio.pzl"}, Outcome::Printed, {"mio.pzl"}, false},
        // Qt's own options pass through to Qt, with their values.
        {{"-platform", "offscreen", "mio.pzl"}, Outcome::Run, {"mio.pzl"}, false},
        {{"-style", "fusion", "-reverse"}, Outcome::Run, {}, false},
        {{"--colore"}, Outcome::BadUsage, {}, false},
        {{"-x"}, Outcome::BadUsage, {}, false},
        {{"-platform"}, Outcome::BadUsage, {}, false},
        {{"uno.pzl", "due.pzl"}, Outcome::BadUsage, {}, false},
    };
    for (const Case& c : cases) {
        // The parser expects the program's name as the first argument, so it is put in front of
        // each row.
        const CommandLine line = parseCommandLine(QStringList{"tasselio"} + c.arguments);
        const QString shown = c.arguments.join(' ');
        EXPECT_EQ(line.outcome, c.outcome) << shown.toStdString();
        if (c.outcome == Outcome::BadUsage) {
            EXPECT_TRUE(line.output.contains("Uso: tasselio")) << shown.toStdString();
            continue;
        }
        EXPECT_EQ(line.files, c.files) << shown.toStdString();
        EXPECT_EQ(line.newInstance, c.newInstance) << shown.toStdString();
    }
}

// The reasons a user meets are said in the program's language, not in the
// parser's English.
TEST(CommandLineTest, AWrongOptionIsSaidInItalian) {
    // An unknown option is quoted without its dashes, one lacking its value as it was typed:
    // "--colore" gives "colore", while "--style" stays "--style".
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{"--colore"}, "tasselio: opzione sconosciuta: colore.\n"},
        {{"-x", "mio.pzl"}, "tasselio: opzione sconosciuta: x.\n"},
        {{"-platform"}, "tasselio: manca il valore dopo -platform.\n"},
        {{"mio.pzl", "--style"}, "tasselio: manca il valore dopo --style.\n"},
    };
    for (const auto& c : cases) {
        const QString output = parseCommandLine(QStringList{"tasselio"} + c.arguments).output;
        // Only the start is compared, because the usage text is part of the same output.
        EXPECT_TRUE(output.startsWith(QString::fromUtf8(c.reason))) << output.toStdString();
    }
}

TEST(CommandLineTest, HelpListsEveryOptionAndVersionGivesTheNumber) {
    const QString help = parseCommandLine({"tasselio", "--help"}).output;
    for (const char* option : {"--help", "--version", "--new-instance", "puzzle.pzl"})
        EXPECT_TRUE(help.contains(option)) << option;
    // The whole output is compared, line end included, so this text has to change together with
    // the program's version.
    EXPECT_EQ(parseCommandLine({"tasselio", "--version"}).output, "tasselio 1.0.0\n");
}

// fileArgumentProblem gives nullopt for an acceptable path and otherwise the sentence shown to the
// user, the same ones the activation tests expect.
TEST(CommandLineTest, AFileArgumentMustBeAnExistingPuzzleFile) {
    QTemporaryDir dir;
    const QString puzzle = dir.filePath("mio.pzl");
    const QString capital = dir.filePath("MIO.PZL");
    // Both files stay empty: the check accepts mio.pzl without a valid puzzle in it. MIO.PZL is
    // refused for its capitals alone.
    for (const QString& path : {puzzle, capital}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with the right ending exists, so it gets the message about not being a puzzle file,
    // not the one about a missing file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("raccolta.pzl"));
    EXPECT_EQ(fileArgumentProblem(puzzle), std::nullopt);
    EXPECT_EQ(fileArgumentProblem(dir.filePath("manca.pzl")),
              QString::fromUtf8("Il file «%1» non esiste.").arg(dir.filePath("manca.pzl")));
    for (const QString& path : {capital, dir.filePath("raccolta.pzl")})
        EXPECT_EQ(fileArgumentProblem(path),
                  QString::fromUtf8("«%1» non è un file di puzzle (.pzl).").arg(path));
}

} // namespace
} // namespace tasselio
