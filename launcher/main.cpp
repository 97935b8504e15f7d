// SPDX-License-Identifier: GPL-3.0-or-later
// tarvelin-start: checks a game folder and starts the game in it.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Arguments.h"
#include "DisplayRequired.h"
#include "Fonts.h"
#include "FileName.h"
#include "FolderCheck.h"
#include "FolderConversion.h"
#include "FolderSetting.h"
#include "GameLocation.h"
#include "GameStart.h"
#include "LauncherWindow.h"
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

// Starts the game in the folder when its check finds no error and waits for it; with an error,
// opens the window on the folder's report instead. Full screen when asked or when the launcher's
// setting says so.
int Start(QApplication& app, Settings& settings, const QByteArray& folder, bool fullScreen) {
    const std::vector<Finding> findings = CheckGameFolder(folder);
    if (HasErrors(findings)) {
        // Said where the command was typed as well, in case no one looks at the screen.
        for (const QString& line : ReportLines(findings)) Print(stderr, line.toStdString() + "\n");
        return Window(app, settings, folder);
    }
    const QString game = GameProgram();
    if (game.isEmpty()) {
        Print(stderr, "tarvelin-start: не найдена программа игры tarvelin\n");
        return 1;
    }
    settings.setValue(QStringLiteral("folder"), FolderSettingValue(tarvelin::AbsoluteFileName(folder)));
    fullScreen = fullScreen || settings.value(QStringLiteral("fullScreen"), false).toBool();
    const QString setting = settings.value(QStringLiteral("scale")).toString();
    const double scale = fullScreen ? FullScreenGameScale() : GameScale(setting);
    if (!fullScreen && ScaleFixed(setting) && !GameFits(scale))
        Print(stderr, "tarvelin-start: в масштабе " + std::to_string(qRound(scale * 100)) +
                          "% окно игры не поместится на этом экране\n");
    const int code = RunGame(game, folder, {scale, fullScreen});
    if (code < 0) Print(stderr, "tarvelin-start: игра не запустилась или завершилась аварийно\n");
    return code < 0 ? 1 : code;
}

int Run(int argc, char** argv) {
    const Invocation call = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (call.mode) {
    case Invocation::Mode::Help: Print(stdout, UsageText()); return 0;
    case Invocation::Mode::Version: Print(stdout, VersionText()); return 0;
    case Invocation::Mode::Wrong: Print(stderr, "tarvelin-start: " + call.problem + "\n\n" + UsageText()); return 2;
    default: break;
    }
    // The check needs fonts but no screen, whatever platform the environment names: it runs in a
    // terminal without a display as well, and measures the same there. So does the conversion,
    // which checks again afterwards.
    if (call.mode == Invocation::Mode::Check || call.mode == Invocation::Mode::Convert)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;  // our arguments are ours, not Qt's
    const std::unique_ptr<QApplication> started = tarvelin::StartApplicationWithDisplay(qtArgc, argv, "tarvelin-start");
    QApplication& app = *started;
    tarvelin::Fonts::Install();
    // As the file system has it, byte for byte: the name need not be UTF-8.
    const QByteArray folder = QByteArray::fromStdString(call.folder);
    if (call.mode == Invocation::Mode::Check) return PrintReport(folder, stdout);
    if (call.mode == Invocation::Mode::Convert) return Convert(folder);

    // Everything else the teacher reads is Russian: Qt's own dialogs too, where Qt's translations
    // are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    Settings settings(Settings::UserFile());
    if (!settings.Problem().isEmpty()) Print(stderr, "tarvelin-start: " + settings.Problem().toStdString() + "\n");
    switch (call.mode) {
    case Invocation::Mode::Start: return Start(app, settings, folder, call.fullScreen);
    case Invocation::Mode::Sample: return Start(app, settings, QFile::encodeName(SampleFolder()), call.fullScreen);
    default: return Window(app, settings, {});
    }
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
