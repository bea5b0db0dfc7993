// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Writes the installation key as the installer does, or checks for it.
//   writekey [PLACE] [--root DIR] [--relative] FOLDER [GROUP]
//   writekey --check [PLACE] [--root DIR]
// PLACE is --user (the default) or --system, the desktop's settings file of
// that scope, --config DIR, the key file in configuration folder DIR (as
// /etc/xdg), --program DIR, the key an installation ships for its program in
// DIR, or --file PATH. --root DIR places the file under a staging
// folder. --relative writes FOLDER relative to the key file's final folder,
// so that an installation moved as a whole still finds it. GROUP defaults to
// "Tasselio". --check exits with 0 when that key holds a readable "Gruppo"
// and a "Cartella" naming an existing folder, else with 1.
#include "platform/SettingsInstallationKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace tasselio;

namespace {

struct Options {
    bool check = false;
    bool relative = false;
    QString file;
    QString root;
    QStringList values; // FOLDER [GROUP]
};

int usage() {
    std::fputs("usage: writekey [PLACE] [--root DIR] [--relative] FOLDER [GROUP]\n"
               "       writekey --check [PLACE] [--root DIR]\n"
               "PLACE: --user | --system | --config DIR | --program DIR | --file PATH\n",
               stderr);
    return 2;
}

// The folder as the key names it: absolute, or relative to the key file's folder.
QString keyFolder(const Options& options) {
    const QString folder = QDir::cleanPath(QFileInfo(options.values[0]).absoluteFilePath());
    if (!options.relative) return folder;
    return QDir(QFileInfo(options.file).absolutePath()).relativeFilePath(folder);
}

// The file under the staging folder, if any.
QString stagedFile(const Options& options) {
    return options.root.isEmpty() ? options.file
                                  : QDir::cleanPath(options.root + "/" + options.file);
}

// Parses the arguments; false on anything it does not understand.
bool parse(const QStringList& args, Options& options) {
    options.file = installationKeyFile(QSettings::UserScope);
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasNext = i + 1 < args.size();
        if (a == "--check")
            options.check = true;
        else if (a == "--user")
            options.file = installationKeyFile(QSettings::UserScope);
        else if (a == "--system")
            options.file = installationKeyFile(QSettings::SystemScope);
        else if (a == "--config" && hasNext)
            options.file = installationKeyFileIn(args[++i]);
        else if (a == "--program" && hasNext)
            options.file = installedKeyFile(args[++i]);
        else if (a == "--file" && hasNext)
            options.file = args[++i];
        else if (a == "--relative")
            options.relative = true;
        else if (a == "--root" && hasNext)
            options.root = args[++i];
        else if (a.startsWith("--"))
            return false;
        else
            options.values << a;
    }
    return options.check ? options.values.isEmpty()
                         : options.values.size() == 1 || options.values.size() == 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options)) return usage();
    if (options.check) {
        const SettingsInstallationKey key(QStringList{stagedFile(options)});
        const auto folder = key.value("Cartella");
        return key.value("Gruppo") && folder && QFileInfo(*folder).isDir() ? 0 : 1;
    }
    const QString file = stagedFile(options);
    const QString folder = keyFolder(options);
    const QString group = options.values.value(1, "Tasselio");
    if (!writeInstallationKey(file, folder, group)) {
        std::fprintf(stderr, "writekey: cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("Installation key written to %s: Cartella=%s, Gruppo=%s\n", qPrintable(file),
                qPrintable(folder), qPrintable(group));
    return 0;
}
