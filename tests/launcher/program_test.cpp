// SPDX-License-Identifier: GPL-3.0-or-later
// The tarvelin-start program itself: its command line, the printed check and its exit codes,
// and starting the game at once from a folder given on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "ByteNamedFolder.h"
#include "CraftedFolder.h"

namespace {

struct Outcome {
    int code = -1;
    QString out, err;
};

Outcome RunProgram(const QString& program, const QStringList& arguments, const QString& workingDirectory = QString(),
            const QString& configHome = QString(), const QString& platform = QStringLiteral("offscreen")) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // A platform with a display that is not there: one that cannot start.
    if (platform != QStringLiteral("offscreen"))
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QString::fromLatin1(display));
    // Settings go to the test's own folder, never the user's.
    static const QTemporaryDir unused;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.isEmpty() ? unused.path() : configHome);
    environment.remove(QStringLiteral("TARVELIN_SCALE"));
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

Outcome Launcher(const QStringList& arguments, const QString& workingDirectory = QString()) {
    return RunProgram(QStringLiteral(TARVELIN_START), arguments, workingDirectory);
}

TEST(LauncherProgram, HelpAndVersionPrintAndSucceed) {
    const Outcome help = Launcher({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Использование:"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--check [ПАПКА]")));
    const Outcome version = Launcher({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("tarvelin-start " TARVELIN_VERSION " "))) << version.out.toStdString();
    EXPECT_TRUE(version.out.contains(QStringLiteral("GPL-3.0-or-later"))) << version.out.toStdString();
}

TEST(LauncherProgram, AWrongOptionPrintsTheUsageToStderrAndGivesTwo) {
    for (const QStringList& arguments : {QStringList{QStringLiteral("--chek")}, QStringList{QStringLiteral("a"), QStringLiteral("b")},
                                         QStringList{QStringLiteral("--help"), QStringLiteral("x")}}) {
        const Outcome wrong = Launcher(arguments);
        EXPECT_EQ(wrong.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(wrong.out.isEmpty());
        EXPECT_TRUE(wrong.err.contains(QStringLiteral("Использование:")));
    }
}

TEST(LauncherProgram, TheCheckOfTheSampleSaysReadyAndGivesZero) {
    const Outcome check = Launcher({QStringLiteral("--check"), QStringLiteral(TARVELIN_SAMPLE_DIR)});
    EXPECT_EQ(check.code, 0);
    EXPECT_EQ(check.out, QStringLiteral("Игра готова: ошибок и предупреждений нет.\n"));
    // Without a folder: the current one.
    const Outcome here = Launcher({QStringLiteral("--check")}, QStringLiteral(TARVELIN_SAMPLE_DIR));
    EXPECT_EQ(here.code, 0);
    EXPECT_EQ(here.out, check.out);
}

TEST(LauncherProgram, TheCheckNeedsNoScreen) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVELIN_START), {QStringLiteral("--check"), QStringLiteral(TARVELIN_SAMPLE_DIR)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("Игра готова: ошибок и предупреждений нет.\n"));
}

TEST(LauncherProgram, TheCheckPrintsOneFindingALineAndTheCountsLast) {
    CraftedFolder folder;
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    lines[6] = "";                                      // an empty title: an error
    lines[12] = Cp1251(QStringLiteral("Русский язык"));  // too wide: a warning
    folder.WriteLines(lines);
    const Outcome check = Launcher({QStringLiteral("--check"), folder.Path()});
    EXPECT_EQ(check.code, 1);
    const QStringList printed = check.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 3) << check.out.toStdString();
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("ОШИБКА: que/vopros.txt, строка 7 (тема 2, название): ")));
    EXPECT_TRUE(printed[1].startsWith(QStringLiteral("ПРЕДУПРЕЖДЕНИЕ: que/vopros.txt, строка 13 (тема 3, название): ")));
    EXPECT_EQ(printed[2], QStringLiteral("Игра не готова, ошибок: 1, предупреждений: 1."));

    lines[6] = CraftedFolder::SampleLines()[6];
    folder.WriteLines(lines);
    const Outcome warned = Launcher({QStringLiteral("--check"), folder.Path()});
    EXPECT_EQ(warned.code, 0);  // warnings alone
    EXPECT_TRUE(warned.out.endsWith(QStringLiteral("ошибок: 0, предупреждений: 1.\n"))) << warned.out.toStdString();
}

// A computer where fontconfig finds no font at all: the game would draw every text as boxes.
TEST(LauncherProgram, TheCheckWithoutUsableFontsIsAnErrorNamingThePackages) {
    QTemporaryDir fonts;
    QFile config(fonts.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                 "<fontconfig><cachedir>" + QFile::encodeName(fonts.filePath(QStringLiteral("cache"))) +
                 "</cachedir></fontconfig>\n");
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    const Outcome check = Launcher({QStringLiteral("--check"), QStringLiteral(TARVELIN_SAMPLE_DIR)});
    qunsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(check.code, 1);
    const QStringList printed = check.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 2) << check.out.toStdString();  // nothing measured in boxes
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("ОШИБКА: нет шрифта"))) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("fonts-dejavu-core")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral("fonts-paratype")));
}

TEST(LauncherProgram, PrintsEveryFindingWholeEvenWithANulInIt) {
    CraftedFolder folder;
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    lines[0] = Cp1251(QStringLiteral("Математика")) + QByteArray(1, '\0') + Cp1251(QStringLiteral(" и физика"));
    folder.WriteLines(lines);
    const Outcome check = Launcher({QStringLiteral("--check"), folder.Path()});
    const QStringList printed = check.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 3) << check.out.toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral(" и физика»"))) << printed[0].toStdString();  // too wide
    EXPECT_TRUE(printed[1].contains(QStringLiteral("(код 0)"))) << printed[1].toStdString();
    EXPECT_TRUE(printed[2].startsWith(QStringLiteral("Игра запустится"))) << printed[2].toStdString();
}

TEST(LauncherProgram, ConvertRewritesTheQuestionFileOnceAndChecksAgain) {
    CraftedFolder folder;
    QFile koi(QStringLiteral(TARVELIN_ENCODINGS_DIR "/sample.koi8-r.txt"));
    ASSERT_TRUE(koi.open(QIODevice::ReadOnly));
    folder.Write(QStringLiteral("que/vopros.txt"), koi.readAll());
    EXPECT_EQ(Launcher({QStringLiteral("--check"), folder.Path()}).code, 1);
    const Outcome converted = Launcher({QStringLiteral("--convert"), folder.Path()});
    EXPECT_EQ(converted.code, 0) << converted.err.toStdString();
    EXPECT_TRUE(converted.out.startsWith(QStringLiteral("tarvelin-start: файл перекодирован из KOI8-R в Windows-1251")))
        << converted.out.toStdString();
    EXPECT_TRUE(converted.out.endsWith(QStringLiteral("Игра готова: ошибок и предупреждений нет.\n"))) << converted.out.toStdString();
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("que/vopros.txt.bak"))));
    const Outcome again = Launcher({QStringLiteral("--convert"), folder.Path()});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.out.isEmpty());
    EXPECT_TRUE(again.err.contains(QStringLiteral("перекодировать не нужно"))) << again.err.toStdString();
    EXPECT_EQ(Launcher({QStringLiteral("--convert")}).code, 2);  // the folder must be named
    const Outcome nowhere = Launcher({QStringLiteral("--convert"), folder.Path(QStringLiteral("nowhere"))});
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_FALSE(nowhere.err.isEmpty());
}

// Files and folders that may not be read are named as such, not as missing or broken. Root reads
// everything, so there the check runs as the user nobody, started straight in the launcher's
// private program that does the check: nobody may not be able to search the folders above the
// build (a clone under /root), and a program started as nobody could not start another from there.
TEST(LauncherProgram, UnreadableFilesAndFoldersAreToldSo) {
    CraftedFolder folder;
    for (const QString& path : {folder.Path(), folder.Path(QStringLiteral("que")), folder.Path(QStringLiteral("im"))})
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const auto check = [&folder] {
        QStringList arguments{QStringLiteral("--check"), folder.Path()};
        if (::getuid() != 0) return Launcher(arguments);
        arguments.prepend(QStringLiteral(TARVELIN_PRIVATE_LAUNCHER));
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                    arguments;
        return RunProgram(QStringLiteral("setpriv"), arguments);
    };
    QFile::setPermissions(folder.Path(QStringLiteral("im/kor.bmp")), QFile::WriteOwner);
    Outcome outcome = check();
    EXPECT_TRUE(outcome.out.startsWith(QStringLiteral("ОШИБКА: im/kor.bmp: файл «im/kor.bmp» нельзя прочитать: у вас нет прав")))
        << outcome.out.toStdString() << outcome.err.toStdString();
    EXPECT_EQ(outcome.out.count(QStringLiteral("ОШИБКА")), 1) << outcome.out.toStdString();

    QFile::setPermissions(folder.Path(QStringLiteral("im")), QFile::WriteOwner);
    outcome = check();
    EXPECT_TRUE(outcome.out.startsWith(QStringLiteral("ОШИБКА: im/: папку «im» нельзя открыть"))) << outcome.out.toStdString();
    EXPECT_EQ(outcome.out.count(QStringLiteral("ОШИБКА")), 1) << outcome.out.toStdString();  // not eight missing pictures

    QFile::setPermissions(folder.Path(QStringLiteral("que/vopros.txt")), QFile::WriteOwner);
    outcome = check();
    EXPECT_TRUE(outcome.out.startsWith(QStringLiteral("ОШИБКА: que/vopros.txt: игра не сможет прочитать файл вопросов и "
                                                      "покажет ошибку «File access denied». Похоже, файл «que/vopros.txt» "
                                                      "нельзя прочитать")))
        << outcome.out.toStdString();
    QFile::setPermissions(folder.Path(QStringLiteral("im")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An installed pair: the launcher with the game beside it and the sample under ../share.
class InstalledLauncher : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath(QStringLiteral("bin"));
        launcher_ = root_.filePath(QStringLiteral("bin/tarvelin-start"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELIN_START), launcher_));
        QFile game(root_.filePath(QStringLiteral("bin/tarvelin")));
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write("#!/bin/sh\npwd -P > started.txt\necho \"$QT_SCALE_FACTOR\" >> started.txt\n"
                   "echo \"$TARVELIN_FULL_SCREEN\" > full-screen.txt\nexit 7\n");
        game.close();
        game.setPermissions(game.permissions() | QFile::ExeOwner);
        sample_ = root_.filePath(QStringLiteral("share/tarvelin/sample"));
        QDir().mkpath(sample_);
        ASSERT_TRUE(QFile::rename(sampleCopy_.Path(QStringLiteral("que")), sample_ + QStringLiteral("/que")));
        ASSERT_TRUE(QFile::rename(sampleCopy_.Path(QStringLiteral("im")), sample_ + QStringLiteral("/im")));
    }
    // On the offscreen screen of 800 x 600, or on the one named (a file of TARVELIN_SCREENS_DIR).
    Outcome Start(const QStringList& arguments, const QString& screen = QString()) {
        const QString platform = screen.isEmpty() ? QStringLiteral("offscreen")
                                                  : QStringLiteral("offscreen:configfile=%1/%2.json")
                                                        .arg(QStringLiteral(TARVELIN_SCREENS_DIR), screen);
        return RunProgram(launcher_, arguments, QString(), root_.path(), platform);
    }
    static QStringList Note(const QString& folder) {
        QFile note(QDir(folder).filePath(QStringLiteral("started.txt")));
        if (!note.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(note.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir root_;
    CraftedFolder sampleCopy_;
    QString launcher_;
    QString sample_;
};

TEST_F(InstalledLauncher, AFolderWithoutErrorsStartsTheGameThereAtOnce) {
    CraftedFolder folder;
    const Outcome started = Start({folder.Path()}, QStringLiteral("1024x768"));
    EXPECT_EQ(started.code, 7);  // the game's own exit code
    const QStringList note = Note(folder.Path());
    ASSERT_EQ(note.size(), 2);
    EXPECT_EQ(note[0], QDir(folder.Path()).canonicalPath());
    bool number = false;
    const double scale = note[1].toDouble(&number);
    EXPECT_TRUE(number && scale >= 0.75 && scale <= 3) << note[1].toStdString();
}

// On a screen too small for the framed game even at the smallest factor (the offscreen one,
// 800 x 600), the game goes full screen, where it takes its factor itself, and the teacher is told.
TEST_F(InstalledLauncher, OnAScreenTooSmallForTheFramedGameItStartsFullScreen) {
    CraftedFolder folder;
    const Outcome started = Start({folder.Path()});
    EXPECT_EQ(started.code, 7);
    EXPECT_TRUE(started.err.contains(QStringLiteral("tarvelin-start: игра откроется во весь экран: её окно не "
                                                    "поместилось бы на этом экране и в масштабе 75%\n")))
        << started.err.toStdString();
    EXPECT_EQ(Note(folder.Path()), QStringList{QDir(folder.Path()).canonicalPath()}) << "no factor";
    QFile full(folder.Path(QStringLiteral("full-screen.txt")));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    EXPECT_EQ(full.readAll(), QByteArray("1\n"));
}

// The game gets the environment of the teacher's session: none of the launcher's own variables,
// whether tarvelin-start hands over itself (full screen) or through its private program (here,
// with no X11 screen to measure, framed).
TEST_F(InstalledLauncher, TheGameGetsTheSessionsEnvironmentWithoutTheLaunchersOwn) {
    QFile game(root_.filePath(QStringLiteral("bin/tarvelin")));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly | QIODevice::Truncate));
    game.write("#!/bin/sh\nenv > environment.txt\nexit 7\n");
    game.close();
    qputenv("TARVELIN_TEST_SESSION", "the teacher's");
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("--full-screen")}}) {
        CraftedFolder folder;
        const Outcome started = Start(arguments + QStringList{folder.Path()});
        EXPECT_EQ(started.code, 7) << started.err.toStdString();
        QFile noted(QDir(folder.Path()).filePath(QStringLiteral("environment.txt")));
        ASSERT_TRUE(noted.open(QIODevice::ReadOnly)) << arguments.join(u' ').toStdString();
        const QStringList variables = QString::fromUtf8(noted.readAll()).split(u'\n');
        EXPECT_TRUE(variables.contains(QStringLiteral("TARVELIN_TEST_SESSION=the teacher's")))
            << arguments.join(u' ').toStdString();
        for (const QString& variable : variables)
            EXPECT_FALSE(variable.startsWith(QStringLiteral("TARVELIN_PROGRAMS=")))
                << arguments.join(u' ').toStdString() << ": " << variable.toStdString();
    }
    qunsetenv("TARVELIN_TEST_SESSION");
}

// Where the launcher keeps its settings in this test's configuration folder.
class SettingsOfInstalledLauncher : public InstalledLauncher {
protected:
    QString SettingsFile() const { return root_.filePath(QStringLiteral("tarvelin/tarvelin-start.ini")); }
};

// A named pipe under the settings file's name would block the launcher before anything else.
TEST_F(SettingsOfInstalledLauncher, APipeInPlaceOfTheSettingsIsPassedByToldAndLeft) {
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
    CraftedFolder folder;
    const Outcome started = Start({folder.Path()});
    EXPECT_EQ(started.code, 7);
    EXPECT_TRUE(started.err.contains(QStringLiteral("не обычный файл"))) << started.err.toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(SettingsFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The settings written through a link would replace what it points to (as root, a device).
TEST_F(SettingsOfInstalledLauncher, ALinkInPlaceOfTheSettingsIsNotWrittenThrough) {
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    const QString target = root_.filePath(QStringLiteral("precious.txt"));
    QFile precious(target);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("the teacher's own file\n");
    precious.close();
    ASSERT_TRUE(QFile::link(target, SettingsFile()));
    CraftedFolder folder;
    EXPECT_EQ(Start({folder.Path()}).code, 7);
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), QByteArray("the teacher's own file\n"));
    EXPECT_TRUE(QFileInfo(SettingsFile()).isSymLink());
}

// tarvelin-start hands over to the game by itself where it needs no screen (full screen): the game
// here waits for the check's verdict as the real one does, until the checker has ended.
class FrontHandOver : public SettingsOfInstalledLauncher {
protected:
    void SetUp() override {
        SettingsOfInstalledLauncher::SetUp();
        QFile game(root_.filePath(QStringLiteral("bin/tarvelin")));
        ASSERT_TRUE(game.open(QIODevice::WriteOnly | QIODevice::Truncate));
        game.write("#!/bin/sh\n"
                   "eval \"exec 3<&${TARVELIN_CHECK_VERDICT%%:*}\"\n"
                   "said=$(head -c 1 <&3)\n"
                   "cat <&3 >/dev/null\n"
                   "echo \"${TARVELIN_FULL_SCREEN}:${said:-go}\" > started.txt\n"
                   "exit 7\n");
    }
};

TEST_F(FrontHandOver, AFolderWithoutErrorsPlaysFullScreenOnceTheCheckSaysGoAndIsRemembered) {
    CraftedFolder folder;
    const Outcome started = Start({QStringLiteral("--full-screen"), folder.Path()});
    EXPECT_EQ(started.code, 7) << started.err.toStdString();
    EXPECT_EQ(Note(folder.Path()), QStringList{QStringLiteral("1:go")});
    QFile settings(SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains(QFile::encodeName(QDir(folder.Path()).absolutePath())));
}

TEST_F(FrontHandOver, AFolderWithErrorsIsReportedAndTheGameToldToStop) {
    CraftedFolder folder;
    folder.Remove(QStringLiteral("que/vopros.txt"));
    // The launcher's window, which would show the report, cannot open here (a platform named that
    // the front cannot look into, whose display is not there): the checker says stop and ends.
    const Outcome started = RunProgram(launcher_, {QStringLiteral("--full-screen"), folder.Path()}, QString(),
                                       root_.path(), QStringLiteral("wayland"));
    EXPECT_EQ(Note(folder.Path()), QStringList{QStringLiteral("1:S")});
    EXPECT_TRUE(started.err.contains(QStringLiteral("не найден экран"))) << started.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(SettingsFile())) << "a folder with errors is not remembered";
}

// With no display at all, full screen or framed, tarvelin-start says so under its own name and
// starts no game.
TEST_F(FrontHandOver, WithoutADisplayTheLauncherSaysSoUnderItsOwnName) {
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("--full-screen")}}) {
        CraftedFolder folder;
        const Outcome started = RunProgram(launcher_, arguments + QStringList{folder.Path()}, QString(), root_.path(),
                                           QStringLiteral("xcb"));
        const std::string how = arguments.join(u' ').toStdString();
        EXPECT_EQ(started.code, 1) << how;
        EXPECT_TRUE(started.err.startsWith(QStringLiteral("tarvelin-start: не найден экран"))) << how << started.err.toStdString();
        EXPECT_EQ(started.err.count(u'\n'), 1) << how << started.err.toStdString();
        EXPECT_TRUE(Note(folder.Path()).isEmpty()) << how << ": the game was started";
    }
}

TEST_F(InstalledLauncher, TheSampleIsFoundUnderShare) {
    const Outcome started = Start({QStringLiteral("--sample")});
    EXPECT_EQ(started.code, 7);
    const QStringList note = Note(sample_);
    ASSERT_FALSE(note.isEmpty());
    EXPECT_EQ(note[0], QDir(sample_).canonicalPath());
}

// The launcher given a folder Qt's text cannot carry (its name not UTF-8, or deeper than the
// system's path limit), through a shell so that the argument holds the bytes themselves: the
// check reads the folder and the game starts in it.
class ByteNamedGameFolder : public InstalledLauncher, public testing::WithParamInterface<ByteNamedFolder::Kind> {
protected:
    // The launcher with these arguments, each handed over byte for byte.
    Outcome StartWithBytes(const QList<QByteArray>& arguments) {
        QStringList shell = {QStringLiteral("-c"), QStringLiteral("for a; do set -- \"$@\" \"$(printf '%b' \"$a\")\"; shift; done; "
                                                                  "exec \"$0\" \"$@\""),
                             launcher_};
        for (const QByteArray& argument : arguments) {
            QString octal;
            for (const char byte : argument) octal += QStringLiteral("\\0%1").arg(static_cast<unsigned char>(byte), 3, 8, QChar(u'0'));
            shell << octal;
        }
        return RunProgram(QStringLiteral("/bin/sh"), shell, QString(), root_.path());
    }
};

TEST_P(ByteNamedGameFolder, IsCheckedAndTheGameStartsInIt) {
    ByteNamedFolder folder(GetParam());
    if (!folder.Made()) GTEST_SKIP() << folder.Why().toStdString();
    const Outcome check = StartWithBytes({"--check", folder.Path()});
    EXPECT_EQ(check.code, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_EQ(check.out, QStringLiteral("Игра готова: ошибок и предупреждений нет.\n"));

    const Outcome started = StartWithBytes({folder.Path()});
    EXPECT_EQ(started.code, 7) << started.err.toStdString();  // the game's own exit code
    folder.Enter();
    QFile note(QStringLiteral("started.txt"));  // written by the game where it ran
    EXPECT_TRUE(note.open(QIODevice::ReadOnly));
    folder.Leave();
}

TEST_P(ByteNamedGameFolder, AMissingOneIsNamedReadably) {
    ByteNamedFolder folder(GetParam());
    if (!folder.Made()) GTEST_SKIP() << folder.Why().toStdString();
    const QByteArray missing = folder.Path() + "-\xED\xE5\xF2";  // «-нет» in Windows-1251
    const Outcome check = StartWithBytes({"--check", missing});
    EXPECT_EQ(check.code, 1);
    EXPECT_FALSE(check.out.contains(QChar::ReplacementCharacter)) << check.out.toStdString();
    if (GetParam() == ByteNamedFolder::Kind::Windows1251) {
        EXPECT_TRUE(check.out.contains(QStringLiteral("/Игра-нет» нет."))) << check.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, ByteNamedGameFolder,
                         testing::Values(ByteNamedFolder::Kind::Windows1251, ByteNamedFolder::Kind::Deep),
                         [](const testing::TestParamInfo<ByteNamedFolder::Kind>& info) {
                             return info.param == ByteNamedFolder::Kind::Windows1251 ? "Windows1251Name" : "DeeperThanPathMax";
                         });

}  // namespace
