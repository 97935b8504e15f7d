// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

namespace tarvelin::launcher {

namespace {

using Mode = Invocation::Mode;

// Turns the program's arguments into one Invocation and holds the texts for --help and --version.
// ParseArguments first walks the arguments, gathering folders, a full-screen flag and at most one
// mode option, and then checks that the combination makes sense. A refusal is an Invocation too,
// built by Wrong with a Russian message in `problem`, so a caller must look at `mode` before it
// uses `folder`. No folder is opened or looked up here.
Invocation Wrong(std::string problem) { return {Mode::Wrong, {}, std::move(problem)}; }

Invocation FullScreenAlone() { return Wrong("параметр «--full-screen» даётся только с папкой игры или с --sample"); }

// A lone "-" and an empty argument are not options, so both are gathered as folder names.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

Invocation ParseArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> folders;
    Mode mode = Mode::Window;
    bool optionsEnded = false, fullScreen = false;
    for (const std::string& argument : arguments) {
        // After "--" everything is a folder name, even a second "--": `--full-screen -- -x` gives
        // the folder "-x" and starts it over the whole screen.
        if (optionsEnded || !IsOption(argument)) {
            folders.push_back(argument);
            continue;
        }
        // Each branch below assigns this, goes on to the next argument or returns, so it is set
        // wherever it is read.
        Mode asked;
        if (argument == "--") {
            optionsEnded = true;
            continue;
        } else if (argument == "--full-screen") {
            fullScreen = true;
            continue;
        } else if (argument == "--help" || argument == "-h") {
            asked = Mode::Help;
        } else if (argument == "--version") {
            asked = Mode::Version;
        } else if (argument == "--check") {
            asked = Mode::Check;
        } else if (argument == "--edit") {
            asked = Mode::Edit;
        } else if (argument == "--convert") {
            asked = Mode::Convert;
        } else if (argument == "--sample") {
            asked = Mode::Sample;
        } else {
            return Wrong("неизвестный параметр «" + argument + "»");
        }
        // Window stands for "no mode option yet". Any second mode option is refused, also the same
        // one again, as in `--check --check`; --full-screen may be repeated, since it sets a flag
        // and goes on.
        if (mode != Mode::Window) return Wrong("параметры «" + argument + "» и другой параметр вместе не даются");
        mode = asked;
    }
    // These modes take no folder, so they are settled before the folder checks.
    if (mode == Mode::Help || mode == Mode::Version || mode == Mode::Sample) {
        if (!folders.empty()) return Wrong("лишний параметр «" + folders.front() + "»");
        if (fullScreen && mode != Mode::Sample) return FullScreenAlone();
        return {mode, {}, {}, fullScreen};
    }
    if (folders.size() > 1) return Wrong("дано больше одной папки");
    // An empty name must stop here: `folder` is also empty when no folder was given, and the two
    // could not be told apart later.
    if (folders.size() == 1 && folders.front().empty()) return Wrong("пустое имя папки");
    // Rewriting a file is never done to a folder only implied.
    if (mode == Mode::Convert || mode == Mode::Edit) {
        if (fullScreen) return FullScreenAlone();
        if (folders.empty()) return Wrong(mode == Mode::Edit ? "для --edit не дана папка игры" : "для --convert не дана папка игры");
        return {mode, folders.front(), {}};
    }
    // Mode is now Check or Window. A check without a folder gets ".", while no folder and no mode
    // option means the launcher window.
    if (mode == Mode::Check || folders.empty()) {
        if (fullScreen) return FullScreenAlone();
        if (mode == Mode::Check) return {mode, folders.empty() ? "." : folders.front(), {}};
        return {Mode::Window, {}, {}};
    }
    // Only one given folder without a mode option comes this far, so Window becomes Start.
    return {Mode::Start, folders.front(), {}, fullScreen};
}

// One string literal joined from its lines at compile time. ParseArguments does not read it, so a
// change to the options has to be made in both places.
std::string UsageText() {
    return "Использование:\n"
           "  tarvelin-start                  открыть окно запуска: папка игры, её проверка, «Играть»\n"
           "  tarvelin-start ПАПКА            проверить папку игры и, если ошибок нет, сразу начать игру\n"
           "                                  (если ошибки есть, откроется окно запуска с отчётом)\n"
           "  tarvelin-start --sample         начать игру-пример\n"
           "  tarvelin-start --full-screen ПАПКА\n"
           "  tarvelin-start --full-screen --sample\n"
           "                                  то же, но игра идёт во весь экран (для проектора)\n"
           "  tarvelin-start --check [ПАПКА]  проверить папку игры (по умолчанию текущую) и вывести отчёт\n"
           "  tarvelin-start --edit ПАПКА     открыть редактор игры: темы, вопросы, приз и картинки\n"
           "  tarvelin-start --convert ПАПКА  перекодировать que/vopros.txt в Windows-1251 (или в UTF-8,\n"
           "                                  если в Windows-1251 нет нужных знаков); прежний файл\n"
           "                                  остаётся рядом как que/vopros.txt.bak\n"
           "  tarvelin-start --help           показать эту справку\n"
           "  tarvelin-start --version        показать версию\n"
           "\n"
           "Папка игры содержит que/vopros.txt (вопросы) и im/*.bmp (картинки).\n"
           "Код выхода --check: 0 — ошибок нет (предупреждения не мешают), 1 — есть ошибки;\n"
           "--convert: 0 — файл перекодирован, 1 — перекодировать не нужно или не удалось (причина\n"
           "выводится); 2 — неверные параметры.\n"
           "\n"
           "Переменные окружения:\n"
           "  TARVELIN_SCALE  масштаб окон игры, например 1.5 или 150% (от 0.75 до 3; auto — по экрану).\n"
           "                  Без неё масштаб берётся из настройки окна запуска, иначе подбирается так,\n"
           "                  чтобы главное окно игры целиком помещалось на основном экране.\n"
           "                  Во весь экран (--full-screen или настройка «Во весь экран» окна запуска)\n"
           "                  масштаб подбирается по всему экрану, и эта переменная не действует.\n"
           "\n"
           "В игре F11 переключает главное окно между окном с рамкой и полным экраном,\n"
           "Esc выходит из полного экрана.\n";
}

// TARVELIN_VERSION must be a string literal, because it is joined to its neighbours at compile
// time.
std::string VersionText() {
    return "tarvelin-start " TARVELIN_VERSION " (Тарвелин)\n"
           "Copyright © 2026 Tarvelin developers\n"
           "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "Это свободная программа: её можно изменять и распространять.\n"
           "Никаких гарантий в пределах, допускаемых законом.\n";
}

}  // namespace tarvelin::launcher
