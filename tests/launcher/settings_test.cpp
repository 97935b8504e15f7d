// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's settings file: read only when it is a small regular file, written only as a
// regular file of its own, renamed into place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Settings.h"
#include "SmallDisk.h"

namespace tarvelin::launcher {
namespace {

// Runs the launcher's settings store against real files in a temporary folder and, for the full
// disk, on a small disk. The tests look at the values Settings returns, the text in Problem() and
// what is left on disk. A value that could not be saved is still returned by the object it was set
// on, so what reached the file is checked through a second Settings on the same path. QSettings
// serves as the reference for the file format, and QStandardPaths for the place.
class SettingsFile : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a folder that
    // was never made.
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    // The default name lies in a subfolder that the fixture does not create, so a first save has
    // to make it.
    QString Path(const QString& name = QStringLiteral("tarvelin/tarvelin-start.ini")) const {
        return temp_.filePath(name);
    }
    // Makes the parent folders first, since opening a file for writing does not. A failed
    // assertion leaves only this helper, not the test that called it.
    void Write(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The marker text keeps a file that cannot be opened from comparing equal to an empty one.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    // The names in the settings folder: no temporary file may be left behind.
    QStringList Entries() const {
        // Hidden shows temporary files whose names begin with a dot. System is needed for the
        // named pipe, which Qt lists only with that filter.
        return QDir(QFileInfo(Path()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Each test gets a fixture of its own and so a new folder, which is deleted with its contents
    // afterwards.
    QTemporaryDir temp_;
};

TEST_F(SettingsFile, ValuesSurviveARunAndTheFileIsARegularFileOfItsOwn) {
    {
        // The inner scope destroys this object before the next one is made, so the values read
        // below can come only from the file.
        Settings settings(Path());
        EXPECT_TRUE(settings.Problem().isEmpty());
        EXPECT_FALSE(settings.value(QStringLiteral("folder")).isValid());
        // Blanks, a comma, quotes and Cyrillic letters in one value: an unquoted comma would read
        // back as a list.
        settings.setValue(QStringLiteral("folder"), QStringLiteral("/media/флешка/Моя игра, 5 \"Б\" класс"));
        settings.setValue(QStringLiteral("scale"), QStringLiteral("1.5"));
        EXPECT_TRUE(settings.Problem().isEmpty()) << settings.Problem().toStdString();
    }
    const Settings again(Path());
    EXPECT_EQ(again.value(QStringLiteral("folder")).toString(), QStringLiteral("/media/флешка/Моя игра, 5 \"Б\" класс"));
    EXPECT_EQ(again.value(QStringLiteral("scale")).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(again.value(QStringLiteral("fullScreen"), true).toBool(), true);  // a key never set
    // isFile() follows links and is true for a link to a regular file, hence the second condition.
    EXPECT_TRUE(QFileInfo(Path()).isFile() && !QFileInfo(Path()).isSymLink());
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("tarvelin-start.ini")});
}

TEST_F(SettingsFile, AFileWrittenByQSettingsIsRead) {
    // The doubled backslashes put the escapes themselves into the file: \x418 \x433 \x440 \x430
    // are the four letters of "Игра".
    Write(Path(), "[General]\nfolder=/home/u/\\x418\\x433\\x440\\x430\nscale=1.25\n");
    const Settings settings(Path());
    EXPECT_EQ(settings.value(QStringLiteral("folder")).toString(), QStringLiteral("/home/u/Игра"));
    EXPECT_EQ(settings.value(QStringLiteral("scale")).toString(), QStringLiteral("1.25"));
}

// Whatever stands under the file's name that is not a regular file of ours: not read (a pipe would
// block the launcher before its window), not written through, not replaced.
struct Stranger {
    const char* name;
    // Puts the object at path. The file elsewhere already exists by then and may serve as a link's
    // target.
    void (*make)(const QString& path, const QString& elsewhere);
};
// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// struct's raw bytes.
void PrintTo(const Stranger& s, std::ostream* out) { *out << s.name; }

class NotARegularFile : public SettingsFile, public testing::WithParamInterface<Stranger> {};

TEST_P(NotARegularFile, CountsAsAbsentIsToldAndIsLeftAsItIs) {
    const QString elsewhere = temp_.filePath(QStringLiteral("elsewhere.txt"));
    Write(elsewhere, "[General]\nfolder=/somewhere\n");
    QDir().mkpath(QFileInfo(Path()).path());
    GetParam().make(Path(), elsewhere);
    // lstat describes a link itself where stat would describe its target, so a link replaced by a
    // file shows up below.
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path()).constData(), &before), 0);

    Settings settings(Path());
    // For the link to a file elsewhere the target does hold a folder, so a valid value here would
    // mean the link was followed.
    EXPECT_FALSE(settings.value(QStringLiteral("folder")).isValid());
    EXPECT_TRUE(settings.Problem().contains(QStringLiteral("не обычный файл"))) << settings.Problem().toStdString();
    settings.setValue(QStringLiteral("folder"), QStringLiteral("/new"));
    EXPECT_EQ(settings.value(QStringLiteral("folder")).toString(), QStringLiteral("/new"));  // for this run

    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path()).constData(), &after), 0);
    // A file renamed into place would bring another inode. Writing through a link would leave the
    // inode alone, which is why the target's bytes are compared as well.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Read(elsewhere), QByteArray("[General]\nfolder=/somewhere\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("tarvelin-start.ini")});
}

// The empty first argument leaves the suite without a prefix. The last lambda supplies the case
// names, which must be unique and made of characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    , NotARegularFile,
    testing::Values(
        Stranger{"NamedPipe", [](const QString& path, const QString&) {
                     ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                 }},
        Stranger{"LinkToAFileElsewhere", [](const QString& path, const QString& elsewhere) {
                     ASSERT_TRUE(QFile::link(elsewhere, path));
                 }},
        Stranger{"LinkToADevice", [](const QString& path, const QString&) {
                     ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
                 }},
        Stranger{"Folder", [](const QString& path, const QString&) { ASSERT_TRUE(QDir().mkdir(path)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AFileLargerThanSettingsEverAreIsRefusedUnreadAndReplacedOnSaving) {
    // The content is well-formed settings repeated past four times the limit, so size alone can
    // explain why no value is read.
    QByteArray big;
    while (big.size() <= 4 * Settings::LargestFile) big += "[General]\nfolder=/x\n";
    Write(Path(), big);
    Settings settings(Path());
    EXPECT_FALSE(settings.value(QStringLiteral("folder")).isValid());
    EXPECT_TRUE(settings.Problem().contains(QStringLiteral("слишком большой"))) << settings.Problem().toStdString();
    settings.setValue(QStringLiteral("folder"), QStringLiteral("/new"));
    // One short key needs far less than 100 bytes, so nothing of the large file was carried over.
    EXPECT_LT(QFileInfo(Path()).size(), 100);
    EXPECT_EQ(Settings(Path()).value(QStringLiteral("folder")).toString(), QStringLiteral("/new"));
}

// A settings folder that cannot be made (a file stands in its place).
TEST_F(SettingsFile, AFileThatCannotBeWrittenIsToldAndTheValueStaysForThisRun) {
    Write(temp_.filePath(QStringLiteral("tarvelin")), "not a folder");
    Settings settings(Path());
    settings.setValue(QStringLiteral("scale"), QStringLiteral("1.5"));
    EXPECT_TRUE(settings.Problem().contains(QStringLiteral("не сохранены"))) << settings.Problem().toStdString();
    EXPECT_EQ(settings.value(QStringLiteral("scale")).toString(), QStringLiteral("1.5"));
    // The file in the way must not be removed to make room for the folder.
    EXPECT_EQ(Read(temp_.filePath(QStringLiteral("tarvelin"))), QByteArray("not a folder"));
}

// On a full disk the file in place stays whole: the new one is written beside it first.
TEST_F(SmallDisk, SettingsOnAFullDiskAreToldAndTheOldFileStaysWhole) {
    const QString path = disk_ + QStringLiteral("/tarvelin-start.ini");
    {
        Settings settings(path);
        settings.setValue(QStringLiteral("folder"), QStringLiteral("/old"));
        ASSERT_TRUE(settings.Problem().isEmpty()) << settings.Problem().toStdString();
    }
    // The disk is filled only after the first save, since "/old" has to be in place before space
    // runs out.
    Fill();
    Settings settings(path);
    // A value of 20000 letters keeps the save from squeezing into a small remainder of free space.
    settings.setValue(QStringLiteral("folder"), QString(20000, u'x'));
    EXPECT_TRUE(settings.Problem().contains(QStringLiteral("не сохранены"))) << settings.Problem().toStdString();
    // Read through a new object, because the one above holds the long value in memory.
    EXPECT_EQ(Settings(path).value(QStringLiteral("folder")).toString(), QStringLiteral("/old"));
    // A half-written new file would appear here as a third name.
    EXPECT_EQ(QDir(disk_).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("filler"), QStringLiteral("tarvelin-start.ini")}));
    // Room again: the next save goes through and the problem is gone.
    QFile::remove(disk_ + QStringLiteral("/filler"));
    settings.setValue(QStringLiteral("folder"), QStringLiteral("/new"));
    EXPECT_TRUE(settings.Problem().isEmpty()) << settings.Problem().toStdString();
}

// The settings are read without Qt (tarvelin-start reads them before any Qt is loaded): what
// QSettings writes, and what it reads from a file written by hand, reads back alike.
const QVariant WrittenValues[] = {
    QStringLiteral("/media/флешка/Моя игра, 5 \"Б\" класс"),
    QStringLiteral("  blanks round it  "),
    QStringLiteral("a;b=c\\d\te\nf"),
    QStringLiteral("@not a type"),
    QStringLiteral("1,5"),
    QStringLiteral("math 𝔸 and a single \u00e9"),
    QString(),
    QByteArray("/home/u/\xc8\xe3\xf0\xe0 \x01\x7f bytes"),
    QByteArray(),
    QStringList{QStringLiteral("one"), QStringLiteral("two, three")},
    true,
    false,
};

TEST_F(SettingsFile, WhatQSettingsWritesReadsBackAlike) {
    {
        QSettings ini(Path(), QSettings::IniFormat);
        // The counter ties each key to its index in WrittenValues; the reading loop below rebuilds
        // the keys the same way.
        int n = 0;
        for (const QVariant& value : WrittenValues) ini.setValue(QStringLiteral("key%1").arg(n++), value);
        // QSettings turns the part before the slash into a section, so the file gets a [Section]
        // group with the key inner.
        ini.setValue(QStringLiteral("Section/inner"), QStringLiteral("in a section"));
        // Writes the file now, so that status() reports the outcome of the write.
        ini.sync();
        ASSERT_EQ(ini.status(), QSettings::NoError);
    }
    const Settings settings(Path());
    const QSettings ini(Path(), QSettings::IniFormat);
    for (int n = 0; n < int(std::size(WrittenValues)); ++n) {
        const QString key = QStringLiteral("key%1").arg(n);
        const QVariant read = settings.value(key), value = ini.value(key);
        // A key written with an empty value must still differ from a key never set, which is
        // invalid.
        EXPECT_TRUE(read.isValid()) << key.toStdString();
        EXPECT_EQ(read.toString(), value.toString()) << Read(Path()).toStdString();
        EXPECT_EQ(read.toByteArray(), value.toByteArray()) << Read(Path()).toStdString();
        // A cached bool converts to an empty list, whereas the text "true" gives a list of one, so
        // lists are not compared for bools.
        if (value.typeId() != QMetaType::Bool) {  // QSettings' cache keeps the type it was given
            EXPECT_EQ(read.toStringList(), value.toStringList()) << Read(Path()).toStdString();
        }
        EXPECT_EQ(read.toBool(), value.toBool()) << Read(Path()).toStdString();
    }
    EXPECT_EQ(settings.value(QStringLiteral("Section/inner")).toString(), QStringLiteral("in a section"));
}

// Files as a teacher or an older version may have left them: every key reads as QSettings reads it
// (but for half of a UTF-16 pair escaped alone, which reads as U+FFFD, where QSettings keeps it).
const char* const HandWritten[] = {
    "[General]\nscale = 1.5 \n",
    "; a comment\n[general]\nscale=\"  1.5\"  ; after\nfolder=/a\\\nb\n",
    "\xEF\xBB\xBF[General]\r\nfolder=/home/u/\\x418\\x433\\x440\\x430\r\nfullScreen=true\r\n",
    "[General]\nfolder=\"/a,b\", c\nscale=@@1\nx=\\101\\x42\\q\nempty=\n",
    "[General]\nfolder=@ByteArray(/\\xc8\\xe3\\0)\nnone=@Invalid()\nfull=@String(x)\n",
    "[%General]\nscale=2\n[a%20b]\nc%3Dd=e\n[General]\nwhole=\\xd835\\xdd38\n",
    "no equals sign\n=\nkey==\"=\"\n[broken\nafter=1\n",
};

TEST_F(SettingsFile, AFileWrittenByHandReadsAsQSettingsReadsIt) {
    for (const char* text : HandWritten) {
        Write(Path(), text);
        // Both readers are made anew in each round, after the file under them has been
        // overwritten.
        const QSettings ini(Path(), QSettings::IniFormat);
        const Settings settings(Path());
        // The keys come from QSettings in decoded form: c%3Dd under [a%20b] is asked for as "a
        // b/c=d".
        QStringList keys = ini.allKeys();
        for (const QString& key : keys) {
            const QVariant expected = ini.value(key), read = settings.value(key);
            EXPECT_EQ(read.toString(), expected.toString()) << text << " key " << key.toStdString();
            EXPECT_EQ(read.toByteArray(), expected.toByteArray()) << text << " key " << key.toStdString();
            // Text alone would hide differences between lists: "/a,b", c is a list of two, and
            // toString() of such a list is empty.
            EXPECT_EQ(read.toStringList(), expected.toStringList()) << text << " key " << key.toStdString();
        }
        // Without keys the loop above would compare nothing and the case would pass unnoticed.
        EXPECT_FALSE(keys.isEmpty()) << text;
    }
}

// Where the settings live is where Qt would put them.
TEST(SettingsPlace, IsQtsConfigurationFolder) {
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    // Pairs of HOME and XDG_CONFIG_HOME. A null second entry unsets the variable, while "" sets it
    // to an empty value; the two are separate cases. In the first pair the configuration folder is
    // given outright, so the file belongs under /home/teacher/.cfg.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/teacher", "/home/teacher/.cfg"}, {"/home/teacher", ""}, {"/home/teacher/", nullptr}, {"", nullptr}};
    for (const auto& [homeValue, configValue] : cases) {
        qputenv("HOME", homeValue);
        if (configValue)
            qputenv("XDG_CONFIG_HOME", configValue);
        else
            qunsetenv("XDG_CONFIG_HOME");
        // Both sides are computed after the variables are set, so they answer for the same
        // environment.
        EXPECT_EQ(Settings::UserFile(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                            QStringLiteral("/tarvelin/tarvelin-start.ini"))
            << homeValue << " " << (configValue ? configValue : "(unset)");
    }
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace
}  // namespace tarvelin::launcher
