// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// "Tasselio.ini": the working directory's when it is there, else the
// per-user one; reading every kind of content, creating the missing file, and
// writing with and without success.
#include "io/Configuration.h"

#include "model/PuzzleModel.h"
#include "support/ConfigHome.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace tasselio {
namespace {

// Each test runs in a fresh, empty working directory.
class ConfigurationTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so dir_ already exists when the process moves
    // into it. previous_ takes the old path first, because currentPath() would afterwards give the
    // temporary one.
    ConfigurationTest() : previous_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time dir_ removes it.
    ~ConfigurationTest() override { QDir::setCurrent(previous_); }

    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper only, not
    // the test that called it. mkpath makes the folder of a per-user name and has nothing to do
    // for a bare name, whose path is ".". Opening with WriteOnly drops any older content.
    static void writeFile(const QByteArray& content, const QString& name = configurationFileName) {
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The marker keeps a file that is missing or cannot be opened apart from an empty one, which
    // gives an empty array.
    static QByteArray fileContent(const QString& name = configurationFileName) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QString userFile() const { return configHome_.configurationFile(); }
    // A path that cannot be opened as a file, whoever runs the tests.
    void blockWithDirectory() { ASSERT_TRUE(QDir(dir_.path()).mkdir(configurationFileName)); }

    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    ScriptedDialogs dialogs;

  private:
    QString previous_;
    QTemporaryDir dir_;
    // Its initialiser uses dir_, so it must stay declared after it; it is then also destroyed
    // before the folder is removed.
    ConfigHome configHome_{dir_.filePath("config")};
};

TEST_F(ConfigurationTest, ReadsTheFirstIntegerOrKeepsTheValue) {
    struct Case {
        const char* content;
        // Where the text yields no integer, both values are equal. Empty text is tried with 0 and
        // with 1, which tells keeping the value from falling back to a fixed one.
        std::int32_t before, after;
    };
    // Blanks and line ends before the number are skipped, and reading stops at the first character
    // that cannot belong to it, so "7abc" gives 7. A word in front is not skipped: "uno 1" leaves
    // the setting alone. 2147483648 is one past the 32-bit maximum and is ignored, not clamped.
    constexpr Case cases[] = {
        {"0\n", 1, 0},
        {"1\n", 0, 1},
        {"0", 1, 0},
        {"  0 1 1\n", 1, 0},
        {"7abc\n2\n", 0, 7},
        {"\n\t-3\n", 1, -3},
        {"", 0, 0},
        {"", 1, 1},
        {"uno\n", 0, 0},
        {"uno 1\n", 1, 1},
        {"-\n", 0, 0},
        // One sign at most, and only what an integer of the setting holds.
        {"--5\n", 0, 0},
        {"--9223372036854775808\n", 1, 1},
        {"+-1\n", 0, 0},
        {"-+1\n", 0, 0},
        {"- 1\n", 0, 0},
        {"+1\n", 0, 1},
        {"2147483647\n", 0, 2147483647},
        {"-2147483648\n", 0, INT32_MIN},
        {"2147483648\n", 1, 1},
        {"-2147483649\n", 1, 1},
        {"99999999999999999999999\n", 0, 0},
    };
    for (const Case& c : cases) {
        writeFile(c.content);
        model->quickStartAtStart = c.before;
        readConfiguration(*model);
        EXPECT_EQ(model->quickStartAtStart, c.after) << '"' << c.content << '"';
        EXPECT_EQ(fileContent(), QByteArray(c.content)) << "reading changed the file";
    }
}

TEST_F(ConfigurationTest, TheWorkingDirectorysFileWinsOverThePerUserOne) {
    struct Case {
        const char* here; // the working directory's file, nullptr: none
        const char* user; // the per-user file, nullptr: none
        std::int32_t read;
        const char* hereAfterWrite; // the files after writing 0
        const char* userAfterWrite;
    };
    // Must be the same text as the marker fileContent returns for a file that is not there.
    const char* const none = "<unreadable>";
    const Case cases[] = {
        {"0\n", "1\n", 0, "0\n", "1\n"},
        {"1\n", nullptr, 1, "0\n", none},
        {nullptr, "0\n", 0, none, "0\n"},
        // Started from the desktop menu for the first time: only the per-user file is made.
        {nullptr, nullptr, 1, none, "0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "here " << (c.here ? c.here : "none") << ", user "
                                        << (c.user ? c.user : "none"));
        // Both files go before each row, since the row before may have left or created either;
        // removing a missing one merely returns false.
        QFile::remove(configurationFileName);
        QFile::remove(userFile());
        if (c.here) writeFile(c.here);
        if (c.user) writeFile(c.user, userFile());
        // No row's file holds 7, so a read that left the setting untouched would show up. With
        // neither file present the expected 1 is the value given to a newly made file.
        model->quickStartAtStart = 7;
        readConfiguration(*model);
        EXPECT_EQ(model->quickStartAtStart, c.read);
        model->quickStartAtStart = 0;
        // Writing follows the same choice as reading: with only "1\n" in the working directory,
        // that file becomes "0\n" and no per-user file appears.
        writeConfiguration(*model, dialogs);
        EXPECT_EQ(fileContent(), c.hereAfterWrite);
        EXPECT_EQ(fileContent(userFile()), c.userAfterWrite);
    }
}

TEST_F(ConfigurationTest, MissingFileIsCreatedHoldingOneInThePerUserFolder) {
    // Starting from 0 shows that the 1 is set by the read and is not left over from the model.
    model->quickStartAtStart = 0;
    readConfiguration(*model);
    EXPECT_EQ(model->quickStartAtStart, 1);
    EXPECT_EQ(fileContent(userFile()), QByteArray("1\n"));
    EXPECT_FALSE(QFileInfo::exists(configurationFileName));
}

TEST_F(ConfigurationTest, FileThatCannotBeCreatedStillShowsTheQuickStart) {
    // A link into a missing folder: the file does not exist and cannot be made.
    ASSERT_TRUE(QFile::link("no-such-folder/Tasselio.ini", configurationFileName));
    model->quickStartAtStart = 0;
    readConfiguration(*model);
    EXPECT_EQ(model->quickStartAtStart, 1);
    // exists() follows the link, so this checks that its target was not made, not that the link is
    // gone.
    EXPECT_FALSE(QFileInfo::exists(configurationFileName));
}

TEST_F(ConfigurationTest, UnreadablePathIsLeftAlone) {
    blockWithDirectory();
    model->quickStartAtStart = 0;
    readConfiguration(*model);
    // A path that exists but cannot be opened sets 1, unlike a readable file without an integer,
    // which keeps the old value.
    EXPECT_EQ(model->quickStartAtStart, 1);
    EXPECT_TRUE(QFileInfo(configurationFileName).isDir());
}

// What else the name can be: start-up neither waits on it, nor reads it
// without end, nor replaces it.
TEST_F(ConfigurationTest, WhatIsNoFileIsLeftAloneAtOnce) {
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        // Opening a pipe waits for a writer, for reading and for writing.
        {"pipe", [] { return mkfifo(configurationFileName, 0600) == 0; }},
        {"endless device", [] { return QFile::link("/dev/zero", configurationFileName); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        model->quickStartAtStart = 0;
        readConfiguration(*model);
        EXPECT_EQ(model->quickStartAtStart, 1);
        dialogs.expectMessage("Tasselio", "Non è possibile aprire il file di configuazione!",
                              MessageIcon::None, MessageButtons::Ok);
        writeConfiguration(*model, dialogs);
        dialogs.verifyDone();
        EXPECT_FALSE(QFileInfo(configurationFileName).isFile() &&
                     !QFileInfo(configurationFileName).isSymLink());
        ASSERT_TRUE(QFile::remove(configurationFileName));
    }
}

// Only the start of a big file is read; the integer is at the start anyway.
TEST_F(ConfigurationTest, OnlyTheStartOfAHugeFileIsRead) {
    writeFile("0" + QByteArray(1 << 20, ' ') + "\n");
    model->quickStartAtStart = 1;
    readConfiguration(*model);
    EXPECT_EQ(model->quickStartAtStart, 0);
    // Blanks past the part read: no number there, the value stays.
    writeFile(QByteArray(1 << 20, ' ') + "0\n");
    model->quickStartAtStart = 1;
    readConfiguration(*model);
    EXPECT_EQ(model->quickStartAtStart, 1);
}

TEST_F(ConfigurationTest, WritingReplacesTheContent) {
    // Longer than what is written next, so any tail left by overwriting without truncation would
    // fail the exact comparison.
    writeFile("1 e altro testo\n");
    model->quickStartAtStart = 0;
    writeConfiguration(*model, dialogs);
    EXPECT_EQ(fileContent(), QByteArray("0\n"));
    model->quickStartAtStart = 1;
    writeConfiguration(*model, dialogs);
    EXPECT_EQ(fileContent(), QByteArray("1\n"));
}

TEST_F(ConfigurationTest, WriteFailureIsReportedAndChangesNothing) {
    blockWithDirectory();
    // The message has to be announced before the write that raises it.
    dialogs.expectMessage("Tasselio", "Non è possibile aprire il file di configuazione!",
                          MessageIcon::None, MessageButtons::Ok);
    model->quickStartAtStart = 0;
    writeConfiguration(*model, dialogs);
    EXPECT_EQ(model->quickStartAtStart, 0);
    EXPECT_TRUE(QFileInfo(configurationFileName).isDir());
}

TEST_F(ConfigurationTest, ReadOnlyFileIsReportedAndKeepsItsValue) {
    writeFile("1\n");
    ASSERT_TRUE(QFile::setPermissions(configurationFileName,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // A superuser can write whatever the permission bits say. The skip comes before the message is
    // announced, so a skipped run leaves no expectation open.
    if (QFileInfo(configurationFileName).isWritable())
        GTEST_SKIP() << "permissions do not stop this user from writing";
    dialogs.expectMessage("Tasselio", "Non è possibile aprire il file di configuazione!",
                          MessageIcon::None, MessageButtons::Ok);
    model->quickStartAtStart = 0;
    writeConfiguration(*model, dialogs);
    EXPECT_EQ(fileContent(), QByteArray("1\n"));
}

} // namespace
} // namespace tasselio
