// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The installation key over settings files: the per-user file wins, then the
// key the installation ships beside its program, then the system-wide one; a
// relative folder is taken from the key's own folder, and a missing key is missing.
#include "platform/SettingsInstallationKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Writes settings files into a temporary folder and reads them back through
// SettingsInstallationKey, which takes a list of paths in order of preference. The first file that
// holds a key answers for every value, and later files are not consulted for what it lacks. Each
// test gets a fresh folder, so no key exists until the test writes one, and the folder is deleted
// along with the fixture. Files have to be written before the key object that reads them is built.
class InstallationKeyTest : public ::testing::Test {
  protected:
    QString file(const char* name) const { return dir_.filePath(name); }
    QString user() const { return file("user/Tasselio.conf"); }
    QString system() const { return file("system/Tasselio.conf"); }
    static void writeText(const QString& path, const QByteArray& text) {
        // Opening a file for writing does not create its parent folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // A failed ASSERT only leaves this helper, not the calling test, and it requires a
        // function returning void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(InstallationKeyTest, MissingFilesMeanNoKey) {
    // Both paths are only names here; neither the files nor their folders have been created.
    const SettingsInstallationKey key({user(), system()});
    EXPECT_FALSE(key.exists());
    EXPECT_EQ(key.value("Cartella"), std::nullopt);
    EXPECT_EQ(key.value("Gruppo"), std::nullopt);
}

TEST_F(InstallationKeyTest, WrittenKeyIsReadBack) {
    ASSERT_TRUE(writeInstallationKey(user(), "/opt/tasselio/share", "Giochi"));
    const SettingsInstallationKey key({user(), system()});
    EXPECT_TRUE(key.exists());
    EXPECT_EQ(key.value("Cartella"), "/opt/tasselio/share");
    EXPECT_EQ(key.value("Gruppo"), "Giochi");
    // A name the file does not hold yields no value, even though the key itself exists.
    EXPECT_EQ(key.value("Altro"), std::nullopt);
}

TEST_F(InstallationKeyTest, PerUserKeyComesBeforeTheSystemOne) {
    ASSERT_TRUE(writeInstallationKey(system(), "/usr/share/tasselio", "Tasselio"));
    // The user file does not exist yet, so the lookup passes over it to the second path.
    const SettingsInstallationKey systemOnly({user(), system()});
    EXPECT_EQ(systemOnly.value("Cartella"), "/usr/share/tasselio");

    ASSERT_TRUE(writeInstallationKey(user(), "/home/anna/tasselio", "Tasselio"));
    const SettingsInstallationKey both({user(), system()});
    EXPECT_EQ(both.value("Cartella"), "/home/anna/tasselio");
}

TEST_F(InstallationKeyTest, KeyWithoutGruppoExistsButCannotGiveIt) {
    // A per-user key stands alone: the system file does not fill its gaps.
    writeText(user(), "Cartella=/home/anna/tasselio\n");
    // This file does hold a Gruppo, so an answer other than none below would mean that the two
    // files had been mixed.
    ASSERT_TRUE(writeInstallationKey(system(), "/usr/share/tasselio", "Tasselio"));
    const SettingsInstallationKey key({user(), system()});
    EXPECT_TRUE(key.exists());
    EXPECT_EQ(key.value("Cartella"), "/home/anna/tasselio");
    EXPECT_EQ(key.value("Gruppo"), std::nullopt);
}

TEST_F(InstallationKeyTest, FileWithoutTheValuesIsNoKey) {
    writeText(user(), "[Altro]\nNome=1\n");
    // The file exists and can be read, but holds only a foreign section; what counts is the
    // values, not the file.
    const SettingsInstallationKey key({user()});
    EXPECT_FALSE(key.exists());
}

TEST_F(InstallationKeyTest, RelativeFolderIsTakenFromTheKeysOwnFolder) {
    struct Case {
        const char* written;
        QString read;
    };
    const Case cases[] = {
        {"../../../share/tasselio", file("share/tasselio")},
        {"suoni", file("etc/xdg/Orvanti/suoni")},
        {"/usr/share/tasselio", "/usr/share/tasselio"},
        {"", ""}, // no folder stays no folder
    };
    // Three steps up from etc/xdg/Orvanti is the temporary folder itself, so
    // "../../../share/tasselio" reads as share/tasselio there. An absolute path comes back
    // unchanged.
    const QString key = file("etc/xdg/Orvanti/Tasselio.conf");
    for (const Case& c : cases) {
        ASSERT_TRUE(writeInstallationKey(key, c.written, "Tasselio"));
        EXPECT_EQ(SettingsInstallationKey(QStringList{key}).value("Cartella"), c.read) << c.written;
    }
}

TEST_F(InstallationKeyTest, ProgramLooksForTheUserTheInstalledThenTheSystemKey) {
    // Points Qt's user and system settings into the temporary folder, so that the test leaves the
    // real ones alone. This must come before the places are asked for, since setPath does not
    // affect settings objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, file("home"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, file("etc"));
    const QString program = file("opt/tasselio/bin");
    const QStringList places = installationKeyPlaces(program);
    ASSERT_EQ(places.size(), 3);
    EXPECT_TRUE(places[0].startsWith(file("home/")));
    // The installed key is found relative to the program's folder: etc stands beside bin.
    EXPECT_EQ(places[1], file("opt/tasselio/etc/xdg/Orvanti/Tasselio.conf"));
    EXPECT_TRUE(places[2].startsWith(file("etc/")));

    struct Case {
        bool user, installed, system;
        const char* folder; // the answer, nullptr: no key
    };
    constexpr Case cases[] = {
        {false, false, false, nullptr},   {false, false, true, "system"},
        {false, true, true, "installed"}, {true, true, true, "user"},
        {true, false, true, "user"},      {false, true, false, "installed"},
    };
    for (const Case& c : cases) {
        // Same order as the places: user, installed, system.
        const bool present[] = {c.user, c.installed, c.system};
        const char* names[] = {"/user", "/installed", "/system"};
        for (int i = 0; i < 3; ++i) {
            // Clears what the previous case left behind; removing a file that is not there does no
            // harm.
            QFile::remove(places[i]);
            if (present[i]) {
                // Each file names its own place as the folder, so the value read back tells which
                // file answered. The leading slash makes it absolute and keeps it from being
                // resolved against the key's folder.
                ASSERT_TRUE(writeInstallationKey(places[i], names[i], "Tasselio"));
            }
        }
        const SettingsInstallationKey key(places);
        const auto expected =
            c.folder ? std::optional<QString>(QString("/") + c.folder) : std::nullopt;
        EXPECT_EQ(key.exists(), c.folder != nullptr);
        EXPECT_EQ(key.value("Cartella"), expected) << c.user << c.installed << c.system;
    }
}

} // namespace
} // namespace tasselio
