// The installation key over settings files: the per-user file wins, the
// system-wide one serves when there is none, and a missing key is missing.
#include "platform/SettingsInstallationKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

class InstallationKeyTest : public ::testing::Test {
  protected:
    QString file(const char* name) const { return dir_.filePath(name); }
    QString user() const { return file("user/Tasselio.conf"); }
    QString system() const { return file("system/Tasselio.conf"); }
    static void writeText(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(InstallationKeyTest, MissingFilesMeanNoKey) {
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
    EXPECT_EQ(key.value("Altro"), std::nullopt);
}

TEST_F(InstallationKeyTest, PerUserKeyComesBeforeTheSystemOne) {
    ASSERT_TRUE(writeInstallationKey(system(), "/usr/share/tasselio", "Tasselio"));
    const SettingsInstallationKey systemOnly({user(), system()});
    EXPECT_EQ(systemOnly.value("Cartella"), "/usr/share/tasselio");

    ASSERT_TRUE(writeInstallationKey(user(), "/home/anna/tasselio", "Tasselio"));
    const SettingsInstallationKey both({user(), system()});
    EXPECT_EQ(both.value("Cartella"), "/home/anna/tasselio");
}

TEST_F(InstallationKeyTest, KeyWithoutGruppoExistsButCannotGiveIt) {
    // A per-user key stands alone: the system file does not fill its gaps.
    writeText(user(), "Cartella=/home/anna/tasselio\n");
    ASSERT_TRUE(writeInstallationKey(system(), "/usr/share/tasselio", "Tasselio"));
    const SettingsInstallationKey key({user(), system()});
    EXPECT_TRUE(key.exists());
    EXPECT_EQ(key.value("Cartella"), "/home/anna/tasselio");
    EXPECT_EQ(key.value("Gruppo"), std::nullopt);
}

TEST_F(InstallationKeyTest, FileWithoutTheValuesIsNoKey) {
    writeText(user(), "[Altro]\nNome=1\n");
    const SettingsInstallationKey key({user()});
    EXPECT_FALSE(key.exists());
}

TEST_F(InstallationKeyTest, DesktopPlacesArePerUserThenSystemWide) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, file("home"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, file("etc"));
    EXPECT_TRUE(installationKeyFile(QSettings::UserScope).startsWith(file("home")));
    EXPECT_TRUE(installationKeyFile(QSettings::SystemScope).startsWith(file("etc")));
    EXPECT_FALSE(SettingsInstallationKey().exists());

    ASSERT_TRUE(writeInstallationKey(installationKeyFile(QSettings::SystemScope), "/usr/share/x",
                                     "Tasselio"));
    EXPECT_EQ(SettingsInstallationKey().value("Cartella"), "/usr/share/x");
    ASSERT_TRUE(
        writeInstallationKey(installationKeyFile(QSettings::UserScope), "/home/x", "Tasselio"));
    EXPECT_EQ(SettingsInstallationKey().value("Cartella"), "/home/x");
}

} // namespace
} // namespace tasselio
