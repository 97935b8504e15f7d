// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's private program: its window, the check, the editor, the conversion, and the
// check beside a game that tarvelin-start (FrontMain.cpp) has started; the same command line as
// tarvelin-start's.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Application.h"
#include "Arguments.h"
#include "CheckVerdict.h"
#include "DisplayRequired.h"
#include "Fonts.h"
#include "FileName.h"
#include "FolderCheck.h"
#include "FolderConversion.h"
#include "FolderSetting.h"
#include "EditorWindow.h"
#include "GameLocation.h"
#include "GameStart.h"
#include "LauncherWindow.h"
#include "OwnScale.h"
#include "ScaleFactor.h"
#include "ScreenArea.h"
#include "WorkingFolder.h"
#include "Settings.h"

namespace {

using namespace tarvelin::launcher;

// Whole, whatever it holds: a title may hold a NUL byte, which the report quotes.
void Print(std::FILE* to, const std::string& text) { std::fwrite(text.data(), 1, text.size(), to); }

// Rewrites the folder's question file for the game, then prints the folder's check anew; 0 when
// it was rewritten.
int Convert(const QByteArray& folder) {
    const ConversionResult result = ConvertGameFolder(folder);
    const bool converted = result.outcome == ConversionResult::Outcome::Converted;
    Print(converted ? stdout : stderr, "tarvelin-start: " + result.message + "\n");
    if (!converted) return 1;
    PrintReport(folder, stdout);
    return 0;
}

int Window(QApplication& app, Settings& settings, const QByteArray& folder) {
    LauncherWindow window(settings, SampleFolder(), GameProgram());
    if (!folder.isEmpty()) window.SelectFolder(folder);
    window.show();
    return app.exec();
}

// The editor on the folder, on behalf of a launcher window that stays hidden: «Играть» in the
// editor goes the launcher's way. The program ends when the editor is closed.
int Edit(QApplication& app, Settings& settings, const QByteArray& folder) {
    if (!tarvelin::IsFolder(folder)) {
        Print(stderr, "tarvelin-start: папки «" + tarvelin::ReadableFileName(folder).toStdString() + "» нет\n");
        return 1;
    }
    LauncherWindow launcher(settings, SampleFolder(), GameProgram());
    launcher.SelectFolder(folder);
    if (!launcher.OpenEditor()) return 1;
    return app.exec();
}

void TellProblem(const Settings& settings) {
    if (!settings.Problem().isEmpty()) Print(stderr, "tarvelin-start: " + settings.Problem().toStdString() + "\n");
}

// The folder is remembered only for a game that was started; a problem with the settings file
// that reading it had not shown yet is told.
void RememberFolder(Settings& settings, const QByteArray& folder) {
    const QString known = settings.Problem();
    settings.setValue(QStringLiteral("folder"), FolderSettingValue(tarvelin::AbsoluteFileName(folder)));
    if (settings.Problem() != known) TellProblem(settings);
}

// The checker of a game that tarvelin-start has started, its verdict to the pipe `verdict`: 0 once
// it said go (the folder remembered); nothing when it said stop, to report the errors.
std::optional<int> CheckForTheGame(int verdict, const QByteArray& folder) {
    if (!HasErrors(CheckGameFolder(folder, CheckScope::Errors))) {
        Settings settings(Settings::UserFile());
        RememberFolder(settings, folder);
        tarvelin::SayGo(verdict);
        return 0;
    }
    tarvelin::SayStop(verdict);
    return std::nullopt;
}

// Where tarvelin-start leaves the hand-over to this program (FrontMain.cpp): the same way.
// The game is started at once, in this very process (exec), so that the teacher waits for no
// second start-up of Qt and no launcher stays in memory while the class plays. The folder is
// checked meanwhile in a child process, the checker, with the texts' measures left out (they only
// warn, and need the fonts); the game shows nothing until the checker's verdict (CheckVerdict.h).
// Returns in the checker when the folder has errors: it then reports them as the window of the
// launcher, and the game ends with its exit code. Returns 1 when the game could not be started.
std::optional<int> CheckWhileTheGameStarts(Settings& settings, const QString& game, const QByteArray& folder,
                                           GameLook look) {
    int verdict[2];
    if (pipe(verdict) != 0) return 1;
    const pid_t checker = fork();
    if (checker < 0) return 1;
    if (checker == 0) {
        close(verdict[0]);
        if (!HasErrors(CheckGameFolder(folder, CheckScope::Errors))) {
            RememberFolder(settings, folder);
            tarvelin::SayGo(verdict[1]);
            _exit(0);  // nothing of the launcher's to tidy away
        }
        tarvelin::SayStop(verdict[1]);
        return std::nullopt;
    }
    close(verdict[1]);
    QProcessEnvironment environment = GameEnvironment(QProcessEnvironment::systemEnvironment(), look);
    environment.insert(QString::fromLatin1(tarvelin::CheckVerdictVariable),
                       QString::fromStdString(tarvelin::CheckVerdictValue(verdict[0], checker)));
    HandOverToGame(game, folder, environment);
    kill(checker, SIGKILL);
    waitpid(checker, nullptr, 0);
    Print(stderr, "tarvelin-start: игра не запустилась\n");
    return 1;
}

void WarnWhenTooLarge(const QString& setting, bool fits, double scale) {
    const std::string warning = TooLargeWarning(ScaleFixed(setting), fits, scale);
    if (!warning.empty()) Print(stderr, "tarvelin-start: " + warning + "\n");
}

// Starts the game in a folder whose check finds no error: framed at its factor, or full screen
// when asked or when the launcher's setting says so (the game then takes its factor itself).
// Returns only when it did not: with an error in the folder (nothing), or when the game could not
// be started (1).
std::optional<int> HandOver(char** argv, const QByteArray& folder, bool fullScreen) {
    // A folder that cannot be entered is reported: the game would not find its files there.
    if (!WorkingFolder(folder.toStdString()).Entered()) return std::nullopt;
    const QString game = GameProgram();
    if (game.isEmpty()) {
        if (HasErrors(CheckGameFolder(folder, CheckScope::Errors))) return std::nullopt;
        Print(stderr, "tarvelin-start: не найдена программа игры tarvelin\n");
        return 1;
    }
    Settings settings(Settings::UserFile());
    TellProblem(settings);
    fullScreen = fullScreen || settings.value(QStringLiteral("fullScreen"), false).toBool();
    const QString setting = settings.value(QStringLiteral("scale")).toString();
    // Without any display Qt says so below, under this program's name.
    if (fullScreen && !NoDisplayForTheGame()) return CheckWhileTheGameStarts(settings, game, folder, {1.0, true});
    const std::optional<ScreenArea> area = fullScreen ? std::nullopt : PrimaryScreenArea();
    if (area && FullScreenToFit(ScaleFixed(setting), area->width, area->height)) {
        Print(stderr, "tarvelin-start: " + FullScreenToFitWarning() + "\n");
        return CheckWhileTheGameStarts(settings, game, folder, {1.0, true});
    }
    if (area) {
        const QSize available(area->width, area->height);
        const double scale = FixedGameScale(setting).value_or(FittingScale(area->width, area->height));
        WarnWhenTooLarge(setting, GameFitsIn(scale, available), scale);
        return CheckWhileTheGameStarts(settings, game, folder, {scale, false});
    }
    // Only Qt knows the screen here, and its connection cannot be shared with a checker: the check
    // comes first.
    if (HasErrors(CheckGameFolder(folder, CheckScope::Errors))) return std::nullopt;
    GameLook look{1.0, fullScreen};
    {
        int qtArgc = 1;
        const std::unique_ptr<QApplication> screen = tarvelin::StartApplicationWithDisplay(qtArgc, argv, "tarvelin-start");
        if (!fullScreen && GameGoesFullScreen(setting)) {
            look = {1.0, true};
            Print(stderr, "tarvelin-start: " + FullScreenToFitWarning() + "\n");
        } else if (!fullScreen) {
            look.scale = GameScale(setting);
            WarnWhenTooLarge(setting, GameFits(look.scale), look.scale);
        }
    }
    RememberFolder(settings, folder);
    HandOverToGame(game, folder, GameEnvironment(QProcessEnvironment::systemEnvironment(), look));
    Print(stderr, "tarvelin-start: игра не запустилась\n");
    return 1;
}

// The folder's check found an error: the report is said where the command was typed, in case no
// one looks at the screen, and the window opens on it.
int ShowErrors(QApplication& app, Settings& settings, const QByteArray& folder) {
    const std::vector<Finding> findings = CheckGameFolder(folder);
    for (const QString& line : ReportLines(findings)) Print(stderr, line.toStdString() + "\n");
    return Window(app, settings, folder);
}

int Run(int argc, char** argv) {
    const Invocation call = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (call.mode) {
    case Invocation::Mode::Help: Print(stdout, UsageText()); return 0;
    case Invocation::Mode::Version: Print(stdout, VersionText()); return 0;
    case Invocation::Mode::Wrong: Print(stderr, "tarvelin-start: " + call.problem + "\n\n" + UsageText()); return 2;
    default: break;
    }
    // As the file system has it, byte for byte: the name need not be UTF-8.
    const QByteArray folder = QByteArray::fromStdString(call.folder);
    const bool start = call.mode == Invocation::Mode::Start || call.mode == Invocation::Mode::Sample;
    const QByteArray startIn = call.mode == Invocation::Mode::Sample ? QFile::encodeName(SampleFolder()) : folder;
    if (start) {
        const std::optional<int> verdict = tarvelin::TakeCheckerVerdictFd();
        const std::optional<int> code =
            verdict ? CheckForTheGame(*verdict, startIn) : HandOver(argv, startIn, call.fullScreen);
        if (code) return *code;
    }
    // The check needs fonts but no screen, whatever platform the environment names: it runs in a
    // terminal without a display as well, and measures the same there. So does the conversion,
    // which checks again afterwards.
    if (call.mode == Invocation::Mode::Check || call.mode == Invocation::Mode::Convert)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;  // our arguments are ours, not Qt's
    std::unique_ptr<QApplication> started = tarvelin::StartApplicationWithDisplay(qtArgc, argv, "tarvelin-start");
    // Every control of its windows within the teacher's reach, whatever the desktop's factor.
    if (call.mode != Invocation::Mode::Check && call.mode != Invocation::Mode::Convert)
        started = FitToScreen(std::move(started), qtArgc, argv);
    // After the last application object is made: Qt's fonts go with one, and the stand-ins with them.
    tarvelin::Fonts::Install();
    if (call.mode == Invocation::Mode::Check) return PrintReport(folder, stdout);
    if (call.mode == Invocation::Mode::Convert) return Convert(folder);
    QApplication& app = *started;

    // Its windows are the program's as much as the game's: the same icon, the same menu entry.
    tarvelin::IdentifyProgram(app);
    // Everything else the teacher reads is Russian: Qt's own dialogs too, where Qt's translations
    // are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    Settings settings(Settings::UserFile());
    TellProblem(settings);
    if (call.mode == Invocation::Mode::Edit) return Edit(app, settings, folder);
    return start ? ShowErrors(app, settings, startIn) : Window(app, settings, {});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        Print(stderr, std::string("tarvelin-start: ") + error.what() + "\n");
    } catch (...) {
        Print(stderr, "tarvelin-start: неизвестная ошибка\n");
    }
    return 1;
}
