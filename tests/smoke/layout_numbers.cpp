// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as bash assignments, the window sizes and click points that the scripts driving the real
// program need (tests/smoke/*.sh, scripts/screenshots.sh), taken from the windows' layouts, and
// the countdown's length: `eval "$(layout_numbers)"`. Points are the centres of controls, in
// pixels of the design within the window's client area; arrays count from 1.
#include <cstdio>

#include "MainLayout.h"
#include "QuestionLayout.h"
#include "QuestionLines.h"
#include "UgameEndLayout.h"
#include "UraLayout.h"
#include "question.h"

using namespace tarvelin;

namespace {

void Size(const char* window, int width, int height) {
    std::printf("%s_width=%d %s_height=%d\n", window, width, window, height);
}

// The centre of a box inside a parent placed at (left, top).
void Point(const char* name, const Box& box, int left = 0, int top = 0) {
    std::printf("%s_x=%d %s_y=%d\n", name, left + box.left + box.width / 2, name, top + box.top + box.height / 2);
}

template <typename Centre>
void Array(const char* name, int count, Centre centre) {
    std::printf("%s=(", name);
    for (int i = 1; i <= count; ++i) std::printf("%s[%d]=%d", i > 1 ? " " : "", i, centre(i));
    std::printf(")\n");
}

}  // namespace

int main() {
    namespace M = MainLayout;
    Size("main", M::ClientWidth, M::ClientHeight);
    Size("question", QuestionLayout::ClientWidth, QuestionLayout::ClientHeight);
    Size("banner", UraLayout::ClientWidth, UraLayout::ClientHeight);
    Size("gameover", UgameEndLayout::ClientWidth, UgameEndLayout::ClientHeight);
    // The main window: the cells by column and row, the question buttons by level and theme, the
    // two score buttons.
    Array("cell_x", 10, [](int column) { return M::Panel.left + M::CellButton(1, column).left + M::CellSize / 2; });
    Array("cell_y", 10, [](int row) { return M::Panel.top + M::CellButton(row, 1).top + M::CellSize / 2; });
    Array("question_x", LevelCount, [](int level) { return M::QuestionButton(1, level).left + M::QuestionSize / 2; });
    Array("question_y", ThemeCount, [](int theme) { return M::QuestionButton(theme, 1).top + M::QuestionSize / 2; });
    Point("red", M::BitBtn1, M::Panel1.left, M::Panel1.top);
    Point("green", M::BitBtn2, M::Panel1.left, M::Panel1.top);
    // The question card's done button.
    Point("done", QuestionLayout::BitBtn1);
    std::printf("countdown_seconds=%d\n", TForm1::CountdownSeconds);
}
