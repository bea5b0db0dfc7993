// Writes the installation key as the installer does, or checks for it.
//   writekey [--user | --system | --file PATH] [--root DIR] FOLDER [GROUP]
//   writekey --check [--user | --system | --file PATH] [--root DIR]
// --user (the default) and --system choose the desktop's settings file of
// that scope; --root DIR places it under a staging folder. GROUP defaults to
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
    QString file;
    QString root;
    QStringList values; // FOLDER [GROUP]
};

int usage() {
    std::fputs("usage: writekey [--user | --system | --file PATH] [--root DIR] FOLDER [GROUP]\n"
               "       writekey --check [--user | --system | --file PATH] [--root DIR]\n",
               stderr);
    return 2;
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
        else if (a == "--file" && hasNext)
            options.file = args[++i];
        else if (a == "--root" && hasNext)
            options.root = args[++i];
        else if (a.startsWith("--"))
            return false;
        else
            options.values << a;
    }
    if (!options.root.isEmpty()) options.file = QDir::cleanPath(options.root + "/" + options.file);
    return options.check ? options.values.isEmpty()
                         : options.values.size() == 1 || options.values.size() == 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options)) return usage();
    if (options.check) {
        const SettingsInstallationKey key(QStringList{options.file});
        const auto folder = key.value("Cartella");
        return key.value("Gruppo") && folder && QFileInfo(*folder).isDir() ? 0 : 1;
    }
    const QString folder = QDir::cleanPath(QFileInfo(options.values[0]).absoluteFilePath());
    const QString group = options.values.value(1, "Tasselio");
    if (!writeInstallationKey(options.file, folder, group)) {
        std::fprintf(stderr, "writekey: cannot write %s\n", qPrintable(options.file));
        return 1;
    }
    std::printf("Installation key written to %s: Cartella=%s, Gruppo=%s\n",
                qPrintable(options.file), qPrintable(folder), qPrintable(group));
    return 0;
}
