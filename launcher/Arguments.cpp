// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

namespace tarvelin::launcher {

namespace {

using Mode = Invocation::Mode;

Invocation Wrong(std::string problem) { return {Mode::Wrong, {}, std::move(problem)}; }

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

Invocation ParseArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> folders;
    Mode mode = Mode::Window;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || !IsOption(argument)) {
            folders.push_back(argument);
            continue;
        }
        Mode asked;
        if (argument == "--") {
            optionsEnded = true;
            continue;
        } else if (argument == "--help" || argument == "-h") {
            asked = Mode::Help;
        } else if (argument == "--version") {
            asked = Mode::Version;
        } else if (argument == "--check") {
            asked = Mode::Check;
        } else if (argument == "--sample") {
            asked = Mode::Sample;
        } else {
            return Wrong("неизвестный параметр «" + argument + "»");
        }
        if (mode != Mode::Window) return Wrong("параметры «" + argument + "» и другой параметр вместе не даются");
        mode = asked;
    }
    if (mode == Mode::Help || mode == Mode::Version || mode == Mode::Sample) {
        if (!folders.empty()) return Wrong("лишний параметр «" + folders.front() + "»");
        return {mode, {}, {}};
    }
    if (folders.size() > 1) return Wrong("дано больше одной папки");
    if (folders.size() == 1 && folders.front().empty()) return Wrong("пустое имя папки");
    if (mode == Mode::Check) return {mode, folders.empty() ? "." : folders.front(), {}};
    if (folders.empty()) return {Mode::Window, {}, {}};
    return {Mode::Start, folders.front(), {}};
}

std::string UsageText() {
    return "Использование:\n"
           "  tarvelin-start                  открыть окно запуска: папка игры, её проверка, «Играть»\n"
           "  tarvelin-start ПАПКА            проверить папку игры и, если ошибок нет, сразу начать игру\n"
           "                                  (если ошибки есть, откроется окно запуска с отчётом)\n"
           "  tarvelin-start --sample         начать игру-пример\n"
           "  tarvelin-start --check [ПАПКА]  проверить папку игры (по умолчанию текущую) и вывести отчёт\n"
           "  tarvelin-start --help           показать эту справку\n"
           "  tarvelin-start --version        показать версию\n"
           "\n"
           "Папка игры содержит que/vopros.txt (вопросы) и im/*.bmp (картинки).\n"
           "Код выхода --check: 0 — ошибок нет (предупреждения не мешают), 1 — есть ошибки;\n"
           "2 — неверные параметры.\n"
           "\n"
           "Переменные окружения:\n"
           "  TARVELIN_SCALE  масштаб окон игры, например 1.5 или 150% (от 0.75 до 3; auto — по экрану).\n"
           "                  Без неё масштаб берётся из настройки окна запуска, иначе подбирается так,\n"
           "                  чтобы главное окно игры целиком помещалось на основном экране.\n";
}

std::string VersionText() {
    return "tarvelin-start " TARVELIN_VERSION " (Тарвелин)\n"
           "Copyright © 2026 Tarvelin developers\n"
           "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "Это свободная программа: её можно изменять и распространять.\n"
           "Никаких гарантий в пределах, допускаемых законом.\n";
}

}  // namespace tarvelin::launcher
