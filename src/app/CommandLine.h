// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The command line: the program's own options and its one file argument,
// read before any window exists so that --help and --version need no display.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tasselio {

struct CommandLine {
    enum class Outcome {
        Run,      // start the program
        Printed,  // --help or --version: print `output` on standard output, exit 0
        BadUsage, // print `output` on standard error, exit 2
    };
    Outcome outcome = Outcome::Run;
    QString output;
    QStringList files;        // the file arguments, as given
    bool newInstance = false; // start even while another copy runs
};

// Reads the arguments including the program's name. Qt's own options
// (-platform, -display, -style and the like) are accepted and left to Qt.
CommandLine parseCommandLine(const QStringList& arguments);

// Why a file argument cannot be opened as a puzzle, or nothing when it can:
// it must name an existing file whose name ends in ".pzl".
std::optional<QString> fileArgumentProblem(const QString& path);

// The program's message on standard error, prefixed with its name.
void printError(const QString& text);

} // namespace tasselio
