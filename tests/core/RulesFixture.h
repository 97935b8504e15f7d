// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of play for the rules without any window: named buttons that remember the image they
// were last asked to show, a record of every request in order, and a way to make one request fail.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board.h"
#include "GameError.h"
#include "QuestionBank.h"
#include "Random.h"
#include "Requests.h"
#include "Rules.h"
#include "Tagged.h"

namespace rules_test {

using namespace tarvelin;
using Log = std::vector<std::string>;

struct Button : Tagged {
    std::string name;
    std::optional<Image> image;  // what it shows; nothing until a request succeeds
};

inline std::string KindName(ImageKind kind) {
    switch (kind) {
    case ImageKind::Miss: return "Miss";
    case ImageKind::Deck: return "Deck";
    case ImageKind::Prize: return "Prize";
    case ImageKind::Used: return "Used";
    }
    return "?";
}

inline std::string Describe(Image image) {
    std::string s = KindName(image.kind);
    if (image.kind == ImageKind::Used) s += " " + std::to_string(image.level);
    return s;
}

inline std::string CellName(int row, int column) {
    const int number = (row - 1) * BoardSize + column;
    return (number < 10 ? "sb0" : "sb") + std::to_string(number);
}

inline std::string QuestionName(int theme, int level) {
    return "spb" + std::to_string(theme) + std::to_string(level);
}

using CellButtons = std::array<std::array<Button, BoardSize + 1>, BoardSize + 1>;
using QuestionButtons = std::array<std::array<Button, LevelCount + 1>, ThemeCount + 1>;

// Records each request as a line ("image sb37 Deck", "text <q23>", "score red ' 1 '", ...), then
// carries it out on the test's buttons, found by the place the request names. A request marked to
// fail is recorded and then throws, leaving its button as it was.
class RecordingRequests : public Requests {
public:
    RecordingRequests(CellButtons& cells, QuestionButtons& questions) : cells_(cells), questions_(questions) {}

    Log log;
    // Runs inside "ask", as the clicks and ticks that arrive while the question window is modal.
    std::function<void()> whileAsking;

    // The next request whose line starts with `prefix` throws a GameError with `message`.
    void FailAt(std::string prefix, std::string message = "Cannot open file \"im/x.bmp\"") {
        failPrefix_ = std::move(prefix);
        failMessage_ = std::move(message);
    }

    void ShowCellImage(int row, int column, Image image) override { Show(cells_[row][column], image); }
    void ShowQuestionImage(int theme, int level, Image image) override { Show(questions_[theme][level], image); }
    void HandQuestionText(const Text& text) override { Record("text <" + text + ">"); }
    void AnnouncePrize() override { Record("announce"); }
    void AskQuestion() override {
        Record("ask");
        if (whileAsking) whileAsking();
    }
    void ShowScore(Team team, const std::string& text) override {
        Record(std::string("score ") + (team == Team::Red ? "red" : "green") + " '" + text + "'");
    }
    void StartEndDelay() override { Record("start"); }
    void StopEndDelay() override { Record("stop"); }
    void ShowGameOver() override { Record("gameover"); }

private:
    void Show(Button& button, Image image) {
        Record("image " + button.name + " " + Describe(image));
        button.image = image;
    }

    void Record(std::string line) {
        log.push_back(line);
        if (failPrefix_ && line.rfind(*failPrefix_, 0) == 0) {
            failPrefix_.reset();
            throw GameError(failMessage_);
        }
    }

    CellButtons& cells_;
    QuestionButtons& questions_;
    std::optional<std::string> failPrefix_;
    std::string failMessage_;
};

// Board, questions ("q11".."q55" and "prize"), the 100 cell and 25 question buttons, the main
// window's tag and the rules wired to them, as the main window leaves them after its first
// activation. The board starts all water.
class Table {
public:
    explicit Table(std::uint64_t seed = 1) : random_(seed), board(random_) {
        Rules::CellTags cellTags{};
        Rules::QuestionTags questionTags{};
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column) {
                Button& cell = cells[row][column];
                cell.name = CellName(row, column);
                cellTags[row][column] = &cell;
                byName_[cell.name] = &cell;
            }
        for (int theme = 1; theme <= ThemeCount; ++theme)
            for (int level = 1; level <= LevelCount; ++level) {
                Button& question = questions[theme][level];
                question.name = QuestionName(theme, level);
                questionTags[theme][level] = &question;
                byName_[question.name] = &question;
                bank.Questions[theme][level] = std::string("q").append(std::to_string(theme)).append(std::to_string(level));
            }
        bank.PrizeQuestion = "prize";
        rules.Attach(cellTags, questionTags);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

private:
    ClockRandom random_;

public:
    Board board;
    QuestionBank bank;
    CellButtons cells;
    QuestionButtons questions;
    RecordingRequests requests{cells, questions};
    Tagged mainWindow;
    Rules rules{board, bank, requests, mainWindow};

    Button& Named(const std::string& name) { return *byName_.at(name); }

    void Put(int row, int column, CellKind kind) { board.ShipGrid[row][column] = kind; }

    // Runs events separated by commas: "shoot R C", "pick T L", "red", "green" (a point), "unred",
    // "ungreen" (a point taken back), "tick".
    void Run(const std::string& events) {
        std::istringstream all(events);
        std::string event;
        while (std::getline(all, event, ',')) {
            std::istringstream words(event);
            std::string what;
            int a = 0, b = 0;
            words >> what;
            if (what == "shoot" && words >> a >> b) rules.Shoot(a, b);
            else if (what == "pick" && words >> a >> b) rules.PickQuestion(a, b);
            else if (what == "red") rules.AwardRed();
            else if (what == "green") rules.AwardGreen();
            else if (what == "unred") rules.TakeBackRed();
            else if (what == "ungreen") rules.TakeBackGreen();
            else if (what == "tick") rules.EndDelayTick();
            else if (!what.empty()) throw std::invalid_argument("unknown event: " + event);
        }
    }

    // The requests made by `events` alone.
    Log Requested(const std::string& events) {
        const auto before = requests.log.size();
        Run(events);
        return Log(requests.log.begin() + static_cast<std::ptrdiff_t>(before), requests.log.end());
    }

    int OpenedCells() const {
        int opened = 0;
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column)
                opened += cells[row][column].Tag() != 0 ? 1 : 0;
        return opened;
    }

private:
    std::map<std::string, Button*> byName_;
};

// A few targets, enough for every turn of play: decks at sb01, sb02 and sb23, the prize at sb45,
// water everywhere else (sb34 among it).
inline void PutSmallBoard(Table& table) {
    table.Put(1, 1, ckDeck);
    table.Put(1, 2, ckDeck);
    table.Put(3, 3, ckDeck);
    table.Put(5, 5, ckPrize);
}

// All 21 targets where they are easy to walk: twenty decks filling rows 1 and 2, the prize at
// sb100. The rules do not care that this is no fleet.
inline void PutTwentyDecksAndPrize(Table& table) {
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= BoardSize; ++column) table.Put(row, column, ckDeck);
    table.Put(BoardSize, BoardSize, ckPrize);
}

// Shoots deck number n (0..19) of that board and, unless told not to, takes the question it owes
// from question button n + 1 in theme-major order.
inline void ShootDeck(Table& table, int n, bool answer = true) {
    table.rules.Shoot(n / BoardSize + 1, n % BoardSize + 1);
    if (answer) table.rules.PickQuestion(n / LevelCount + 1, n % LevelCount + 1);
}

// Plays to `hits` targets found (0..21) with no question owed, on the board of twenty decks and
// the prize: the decks first, each with its question, then the prize as the last target. The
// board stays open, since no question follows the prize.
inline void PlayToHits(Table& table, int hits) {
    PutTwentyDecksAndPrize(table);
    for (int n = 0; n < hits && n < 20; ++n) ShootDeck(table, n);
    if (hits == Rules::AllTargets) table.rules.Shoot(BoardSize, BoardSize);
}

}  // namespace rules_test
