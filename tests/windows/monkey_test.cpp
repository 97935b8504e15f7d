// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the controls: a seeded random stream of clicks, keys, timer ticks, activations and
// spoiled files into the four real windows, with the game's invariants checked after every event.
// The same seed plays the same run again; a failure names the seed and the event. Another run:
//   TARVELIN_MONKEY_SEED=7 TARVELIN_MONKEY_EVENTS=1000000 build/tests/windows_monkey_test
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CountingBeeper.h"
#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWindow.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "QuietPlatform.h"
#include "StoppedClocks.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "monkey_files.h"
#include "question.h"

namespace {

using namespace tarvelin;

// For the last words of a run that ends in std::terminate.
std::uint64_t runningSeed = 0;
std::string runningEvent = "the start";

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Counts how often the banner and the game-over window come up.
class Showings : public QObject {
public:
    Showings() { qApp->installEventFilter(this); }
    ~Showings() override { qApp->removeEventFilter(this); }

    QObject* banner = nullptr;
    QObject* gameOver = nullptr;
    int bannerShown = 0;
    int gameOverShown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (object == banner) ++bannerShown;
            if (object == gameOver) ++gameOverShown;
        }
        return false;
    }
};

// Aborts the run with its seed and event when no event has finished for a minute: the event
// loop no longer answers.
class Watchdog {
public:
    explicit Watchdog(std::uint64_t seed) : thread_([this, seed] { Watch(seed); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Progress(const std::string& event) {
        std::lock_guard lock(mutex_);
        event_ = event;
        ++progress_;
    }

private:
    void Watch(std::uint64_t seed) {
        std::unique_lock lock(mutex_);
        long seen = -1;
        while (!wake_.wait_for(lock, std::chrono::seconds(60), [this] { return stop_; })) {
            if (progress_ == seen) {
                std::fprintf(stderr, "monkey seed %llu: the event loop stopped answering after %s\n",
                             static_cast<unsigned long long>(seed), event_.c_str());
                std::abort();
            }
            seen = progress_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    long progress_ = 0;
    std::string event_ = "the start";
    std::thread thread_;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, long events) : seed_(seed), total_(events), random_(seed) {}

    void Run() {
        Watchdog watchdog(seed_);
        watchdog_ = &watchdog;
        Schedule();
        loop_.exec();
        watchdog_ = nullptr;
        // The loop still answers once everything has unwound.
        bool answered = false;
        QMetaObject::invokeMethod(&anchor_, [&answered] { answered = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        if (!answered) Fail("a posted event was not delivered after the run");
        program_.reset();
    }

    long Events() const { return done_; }
    const std::map<std::string, long>& Counts() const { return counts_; }

private:
    // Each step posts the next one before it acts: when its action opens a modal window or an
    // error box, the next events arrive inside that window's own loop, as the user's would.
    void Schedule() { QMetaObject::invokeMethod(&anchor_, [this] { Step(); }, Qt::QueuedConnection); }

    void Step() {
        ++depth_;
        if (done_ < total_ && !failed_) {
            Schedule();
            ++done_;
            const std::size_t open = inProgress_.size();
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) ++counts_["~ while an error box is up"];
            else if (program_ && program_->Form1->ShownModally()) ++counts_["~ while a question is modal"];
            Act();
            if (!failed_) Check();
            inProgress_.resize(open);
        } else if (Unwind()) {
            Schedule();
        } else if (depth_ == 1) {
            loop_.quit();
        } else if (++strayUnwinds_ > 10000) {
            Fail("a nested event loop that nothing closes");
            loop_.quit();
        } else {
            Schedule();
        }
        if (watchdog_) watchdog_->Progress(event_);
        runningEvent = event_;
        --depth_;
    }

    void Act() {
        try {
            if (!program_) {
                NewGame();
            } else {
                const unsigned roll = random_() % 1000;
                if (roll < 300) ClickCell();
                else if (roll < 480) ClickQuestionButton();
                else if (roll < 560) ClickScoreButton();
                else if (roll < 620) ClickDone();
                else if (roll < 740) PressKey();
                else if (roll < 920) Tick();
                else if (roll < 955) ActivateWindow();
                else if (roll < 995) AnswerBox();
                else if (roll < 999) SpoilFile();
                else TryNewGame();
                if (showings_.gameOverShown > 0 && !program_->fgend->isVisible() && random_() % 40 == 0) TryNewGame();
            }
        } catch (const std::exception& error) {
            Fail(std::string("an exception escaped a handler: ") + error.what());
        } catch (...) {
            Fail("an exception escaped a handler");
        }
    }

    // --- the events -------------------------------------------------------------------------

    void Note(const std::string& kind, const std::string& what) {
        ++counts_[kind];
        event_ = "event " + std::to_string(done_) + ": " + what;
        inProgress_.push_back(event_);
        recent_.push_back(event_);
        if (recent_.size() > 6) recent_.pop_front();
    }

    // A real click reaches a visible window only, and none that a modal window blocks.
    // Returns whether the click reached the target.
    bool Click(QWidget* target, const std::string& kind, const std::string& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!target->window()->isVisible()) return Note(kind + " (hidden)", "click on hidden " + name), false;
        if (modal && modal != target->window())
            return Note(kind + " (blocked)", "click on " + name + " behind a modal window"), false;
        Note(kind, "click on " + name);
        QTest::mouseClick(target, button);
        return true;
    }

    void ClickCell() {
        // Half the clicks go to cells not yet opened, so that games get to their end.
        std::vector<ImageButton*> fresh;
        if (random_() % 2)
            for (ImageButton* cell : cells_)
                if (cell->Tag() == 0) fresh.push_back(cell);
        const auto& from = fresh.empty() ? cells_ : fresh;
        ImageButton* cell = from[random_() % from.size()];
        Click(cell, "cell", cell->objectName().toStdString());
    }

    void ClickQuestionButton() {
        ImageButton* button = questionButtons_[random_() % questionButtons_.size()];
        Click(button, "question button", button->objectName().toStdString());
    }

    // One click in four with the right button, which takes a point back.
    void ClickScoreButton() {
        const bool red = random_() % 2;
        const bool back = random_() % 4 == 0;
        const std::string name = std::string(red ? "BitBtn1 (red)" : "BitBtn2 (green)") + (back ? ", right button" : "");
        if (Click(red ? redButton_ : greenButton_, back ? "score taken back" : "score button", name,
                  back ? Qt::RightButton : Qt::LeftButton) &&
            back)
            (red ? redTakenBack_ : greenTakenBack_) = true;
    }

    void ClickDone() { Click(doneButton_, "done button", "ГОТОВО"); }

    // The key goes where the keyboard is: the modal window or box if one is up, otherwise the
    // program's active window, to its focused control.
    void PressKey() {
        static const std::array<std::pair<Qt::Key, const char*>, 5> keys = {{{Qt::Key_Return, "Enter"},
                                                                             {Qt::Key_Space, "Space"},
                                                                             {Qt::Key_Escape, "Escape"},
                                                                             {Qt::Key_Tab, "Tab"},
                                                                             {Qt::Key_F11, "F11"}}};
        const auto& [key, name] = keys[random_() % keys.size()];
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = program_->activation.Active();
        if (!window || !window->isVisible()) return Note("key (no window)", std::string(name) + " with no window active");
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        Note("key", std::string(name) + " to " + target->objectName().toStdString());
        QTest::keyClick(target, key);
    }

    void Tick() {
        std::vector<Form*> running;
        for (Form* form : Forms())
            if (form->Timer1.Enabled()) running.push_back(form);
        if (running.empty()) return Note("tick (no timer on)", "tick with no timer on");
        Form* form = running[random_() % running.size()];
        Note("tick", "tick of " + form->objectName().toStdString() + "'s timer");
        form->Timer1.Fire();
    }

    void ActivateWindow() {
        std::vector<Form*> shown;
        for (Form* form : Forms())
            if (form->isVisible()) shown.push_back(form);
        if (shown.empty()) return Note("activation (none shown)", "activation with no window shown");
        Form* form = shown[random_() % shown.size()];
        Note("activation", "activation of " + form->objectName().toStdString());
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form, &activate);
    }

    void AnswerBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return Note("answer (no box)", "answer with no error box up");
        Note("answer", "OK on the error box \"" + box->text().toStdString() + "\"");
        ++boxes_;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    void SpoilFile() {
        const std::string what = spoiler_.Spoil(random_);
        Note("file", what);
    }

    // A new game replaces the four windows, which is only possible while none of their loops runs.
    void TryNewGame() {
        if (depth_ != 1 || QApplication::activeModalWidget() || program_->Form1->ShownModally())
            return Note("new game (not now)", "new game while a window is modal");
        NewGame();
    }

    void NewGame() {
        Note("new game", "new game " + std::to_string(games_ + 1));
        ++games_;
        banners_ += showings_.bannerShown;
        gameOvers_ += showings_.gameOverShown;
        // Most games start from a whole folder, so that some get to their end.
        if (random_() % 4 != 0) spoiler_.RestoreAll();
        showings_.banner = showings_.gameOver = nullptr;
        program_.reset();
        // Each game's fleet follows from its own seed, and only the placement draws from it.
        boardSeed_ = seed_ + static_cast<std::uint64_t>(games_);
        boards_ = std::make_unique<windows_test::CountingRandom>(boardSeed_);
        fleet_.reset();
        program_ = std::make_unique<Program>(beeper_, *boards_);
        TForma& main = *program_->Forma;
        cells_.clear();
        questionButtons_.clear();
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column) cells_.push_back(&main.CellButton(row, column));
        for (int theme = 1; theme <= ThemeCount; ++theme)
            for (int level = 1; level <= LevelCount; ++level) questionButtons_.push_back(&main.QuestionButton(theme, level));
        redButton_ = main.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        greenButton_ = main.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
        doneButton_ = program_->Form1->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        showings_.banner = program_->Form2.get();
        showings_.gameOver = program_->fgend.get();
        showings_.bannerShown = showings_.gameOverShown = 0;
        red_ = green_ = 0;
        main.Show();  // may raise an error box about the question file, answered by later events
    }

    // At the end: answers the error box or closes the modal question that is still up.
    bool Unwind() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
            return true;
        }
        if (program_ && program_->Form1->ShownModally()) {
            doneButton_->click();
            return true;
        }
        if (modal) Fail("an unknown modal window " + modal->objectName().toStdString() + " is up");
        return false;
    }

    // --- the invariants ---------------------------------------------------------------------

    void Check() {
        if (!program_) return;
        TForma& main = *program_->Forma;
        const Rules& rules = main.rules();
        if (rules.HitCount() > Rules::AllTargets)
            return Fail("HitCount " + std::to_string(rules.HitCount()) + " is past 21");
        const Grid& fleet = Fleet();
        int loaded = 0;
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column) {
                const std::uint8_t kind = fleet[row][column];
                if ((kind == ckDeck || kind == ckPrize) && !main.CellButton(row, column).Picture().isNull()) ++loaded;
            }
        if (rules.HitCount() != loaded)
            return Fail("HitCount " + std::to_string(rules.HitCount()) + " but " + std::to_string(loaded) +
                        " decks and prize show their pictures");
        for (const auto* buttons : {&cells_, &questionButtons_})
            for (const ImageButton* button : *buttons)
                if (button->Tag() != 0 && button->Tag() != 1)
                    return Fail(button->objectName().toStdString() + " has tag " + std::to_string(button->Tag()));
        if (main.Timer1.Tag() != 0 && main.Timer1.Tag() != 1)
            return Fail("the main window's timer has tag " + std::to_string(main.Timer1.Tag()));
        // Only a right press on its own button takes a team's point back: one point, down to 0.
        const auto fellRightly = [](std::uint32_t now, std::uint32_t before, bool takenBack) {
            return now >= before || (takenBack && now + 1 == before);
        };
        if (!fellRightly(rules.RedScore(), red_, redTakenBack_) || !fellRightly(rules.GreenScore(), green_, greenTakenBack_))
            return Fail("a score fell");
        redTakenBack_ = greenTakenBack_ = false;
        red_ = rules.RedScore();
        green_ = rules.GreenScore();
        if (main.Red->Caption() != QStringLiteral(" %1 ").arg(red_) || main.Green->Caption() != QStringLiteral(" %1 ").arg(green_))
            return Fail("the score labels show " + main.Red->Caption().toStdString() + "/" +
                        main.Green->Caption().toStdString());
        if (showings_.bannerShown > 1) return Fail("the banner came up twice for one prize");
        if (showings_.gameOverShown > 1) return Fail("the game-over window came up twice");
        if (!main.isVisible()) Fail("the main window went away");
    }

    // The fleet of this game once the main window has placed it (its first activation places
    // none when the question file fails); all water until then.
    const Grid& Fleet() {
        if (!fleet_ && boards_->draws > 0) fleet_ = windows_test::FleetFromSeed(boardSeed_);
        static const Grid water{};
        return fleet_ ? *fleet_ : water;
    }

    void Fail(const std::string& what) {
        if (failed_) return;
        failed_ = true;
        // Events whose action has not returned yet (a click that opened a modal window or an error
        // box) may be the cause as much as the last one.
        std::string history, open;
        for (const std::string& event : recent_) history += "\n  " + event;
        for (std::size_t i = 0; i + 1 < inProgress_.size(); ++i) open += "\n  " + inProgress_[i];
        ADD_FAILURE() << "monkey seed " << seed_ << ", after " << event_ << ": " << what << "\nthe last events:" << history
                      << (open.empty() ? "" : "\nstill in progress:" + open);
    }

    std::vector<Form*> Forms() const {
        return {program_->Forma.get(), program_->Form1.get(), program_->fgend.get(), program_->Form2.get()};
    }

    const std::uint64_t seed_;
    const long total_;
    std::mt19937_64 random_;
    GameFolder folder_;
    monkey::FolderSpoiler spoiler_{folder_};
    CountingBeeper beeper_;
    std::uint64_t boardSeed_ = 0;
    std::unique_ptr<windows_test::CountingRandom> boards_;
    std::optional<Grid> fleet_;
    StoppedClocks clocks_;
    Showings showings_;
    QObject anchor_;
    QEventLoop loop_;
    Watchdog* watchdog_ = nullptr;
    std::unique_ptr<Program> program_;

    std::vector<ImageButton*> cells_;
    std::vector<ImageButton*> questionButtons_;
    QPushButton* redButton_ = nullptr;
    QPushButton* greenButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    bool redTakenBack_ = false, greenTakenBack_ = false;  // by the event just made

    long done_ = 0;
    int depth_ = 0;
    long strayUnwinds_ = 0;
    bool failed_ = false;
    std::uint32_t red_ = 0, green_ = 0;
    std::string event_ = "the start";
    std::deque<std::string> recent_;
    std::vector<std::string> inProgress_;
    std::map<std::string, long> counts_;
    long games_ = 0;
    long gameOvers_ = 0;
    long boxes_ = 0;
    long banners_ = 0;

public:
    long Games() const { return games_; }
    long GameOvers() const { return gameOvers_ + showings_.gameOverShown; }
    long Boxes() const { return boxes_; }
    long Banners() const { return banners_ + showings_.bannerShown; }
};

TEST(Monkey, RandomEventsKeepTheGameWhole) {
    const std::uint64_t seed = FromEnvironment("TARVELIN_MONKEY_SEED", 20261222);
    const long events = static_cast<long>(FromEnvironment("TARVELIN_MONKEY_EVENTS", 100000));
    runningSeed = seed;
    std::set_terminate([] {
        std::fprintf(stderr, "monkey seed %llu, %s: std::terminate (an exception reached a noexcept frame)\n",
                      static_cast<unsigned long long>(runningSeed), runningEvent.c_str());
        std::abort();
    });
    const QuietPlatform quiet;
    Monkey monkey(seed, events);
    monkey.Run();
    EXPECT_EQ(monkey.Events(), events);
    std::printf("monkey seed %llu: %ld events, %ld games (%ld banners, %ld to the game-over window), %ld error boxes "
                "answered\n",
                static_cast<unsigned long long>(seed), monkey.Events(), monkey.Games(), monkey.Banners(),
                monkey.GameOvers(), monkey.Boxes());
    for (const auto& [kind, count] : monkey.Counts()) std::printf("  %-28s %ld\n", kind.c_str(), count);
}

}  // namespace
