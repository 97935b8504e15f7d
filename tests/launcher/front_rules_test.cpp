// SPDX-License-Identifier: GPL-3.0-or-later
// What tarvelin-start does itself and what it leaves to the launcher's private program, by its
// command line and what it finds on the machine.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Front.h"

namespace tarvelin::launcher {
namespace {

// A machine as the row describes it; the game folder "/games/5b" and the sample can be entered.
struct Row {
    // Ends up as the last part of the test's name, so each row needs its own, made of letters,
    // digits and underscores only, as GoogleTest demands.
    const char* name = "";
    // The command line without the program's own name: the first element is already an option or a
    // folder.
    std::vector<std::string> arguments = {};
    SmallFile settings = {};  // the settings file as read: none by default
    // A name missing from the map reads as a variable that is not set, which differs from one set
    // to an empty string.
    std::map<std::string, std::string> variables = {};
    // The default leaves room for factor 1.0 and not for the next twentieth: the main window is
    // 1255 wide with 16 more for its frame, so 1.0 takes 1271 of the 1300, while 1.05 would take
    // 1318 + 16 = 1334. Rows that expect 1.0 depend on this. Without a value the screen gives no
    // answer.
    std::optional<ScreenArea> screen = ScreenArea{1300, 760};
    // Kept apart from the screen: with a display but no screen answer, a full-screen start is
    // still handed over; without a display it is not.
    bool display = true;
    // An empty path stands for a game that was not found, and then no hand-over is expected.
    std::string game = "/usr/bin/tarvelin";
    // Expected: nothing (the private program answers), or the hand-over.
    std::optional<HandOverPlan> plan = std::nullopt;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace.
// Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Answers the decision's questions from one row, so that the variables, settings and screen of the
// computer running the tests do not enter through this interface.
class RowMachine : public FrontSurroundings {
public:
    explicit RowMachine(const Row& row) : row_(row) {}
    std::optional<std::string> Variable(const char* name) const override {
        const auto found = row_.variables.find(name);
        // The explicit optional gives both branches a common type; std::nullopt and a plain string
        // have none, and the expression would not compile.
        return found == row_.variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    SmallFile SettingsFile() const override { return row_.settings; }
    std::string Game() const override { return row_.game; }
    std::string Sample() const override { return "/usr/share/tarvelin/sample"; }
    // "-5b" is here for the row that passes it after "--", where a leading dash no longer makes an
    // option. "/games/6a" is refused by being left out, which the row with a folder that cannot be
    // entered relies on.
    bool CanEnter(const std::string& folder) const override {
        return folder == "/games/5b" || folder == "-5b" || folder == Sample();
    }
    std::optional<ScreenArea> Screen() const override {
        // Counted before answering, so a question that gets no screen counts too.
        ++screenAsked;
        return row_.screen;
    }
    bool NoDisplay() const override { return !row_.display; }
    // Mutable because the interface asks through const methods; the test reads it once the plan is
    // made.
    mutable int screenAsked = 0;

private:
    // Only a reference: the row must outlive the machine. The test's parameter does; a temporary
    // Row would not.
    const Row& row_;
};

// The text is the raw content of the file, so the rows also cover how sections, quotes and lists
// in it are understood.
SmallFile Settings(const std::string& text) { return {SmallFile::Outcome::Read, text, 0, 0}; }
// Carries no text. Each row built with it expects the private program to take over, whatever the
// command line asks.
SmallFile Unusual(SmallFile::Outcome outcome) { return {outcome, {}, 70000, 0}; }
// An empty warning is an expectation too: the texts are compared exactly, so an unexpected warning
// fails the row.
HandOverPlan Framed(const std::string& folder, double scale, std::string warning = "") {
    return {"/usr/bin/tarvelin", folder, {scale, false}, std::move(warning)};
}
// The factor stays at 1.0 because the game fits itself to the screen, but it is still compared, so
// a plan with another factor fails.
HandOverPlan FullScreen(const std::string& folder) { return {"/usr/bin/tarvelin", folder, {1.0, true}, ""}; }
// Full screen because the framed window would not fit even at the smallest factor: said why.
HandOverPlan FullScreenToFit(const std::string& folder) {
    // The warning also exempts these plans from the check that the screen was never asked: this
    // choice can only come from measuring it.
    return {"/usr/bin/tarvelin", folder, {1.0, true},
            "игра откроется во весь экран: её окно не поместилось бы на этом экране и в масштабе 75%"};
}

// Holds no state of its own. Every row runs as a separate test with a new machine, so the count of
// screen questions starts at zero each time.
class FrontDecision : public testing::TestWithParam<Row> {};

TEST_P(FrontDecision, HandsOverOrLeavesItToThePrivateProgram) {
    const Row& row = GetParam();
    const RowMachine machine(row);
    // Arguments go through the real parser, so a row tests the parsing and the decision together.
    const std::optional<HandOverPlan> plan = PlanHandOver(ParseArguments(row.arguments), machine);
    // Has to stop the test on a mismatch: below, both plans are dereferenced after looking at only
    // one of them.
    ASSERT_EQ(plan.has_value(), row.plan.has_value());
    if (!plan) return;
    EXPECT_EQ(plan->game, row.plan->game);
    EXPECT_EQ(plan->folder, row.plan->folder);
    EXPECT_EQ(plan->look.fullScreen, row.plan->look.fullScreen);
    // Compared with a tolerance of a few last binary digits, since factors such as 1.45 have no
    // exact double.
    EXPECT_DOUBLE_EQ(plan->look.scale, row.plan->look.scale);
    EXPECT_EQ(plan->warning, row.plan->warning);
    // Full screen as asked, the game fits itself to the screen: no time spent asking for it.
    if (plan->look.fullScreen && plan->warning.empty()) {
        EXPECT_EQ(machine.screenAsked, 0);
    }
}

// A row that names no plan expects the private program. Close pairs mark the borders: scale="1,25"
// in quotes is one value and gives 1.25, while an unquoted 1,5 is a list and is left to the
// private program; @Size is passed over, @ByteArray is not. A screen of 957 x 559 just holds
// factor 0.75, as 1255 * 0.75 + 16 is 957 across; at 800 x 600 the automatic choice turns to full
// screen, but a fixed 0.75 stays framed with a warning.
INSTANTIATE_TEST_SUITE_P(
    , FrontDecision,
    testing::Values(
        // The hand-over, as the private program would make it.
        Row{.name = "AFolderFitsTheScreen", .arguments = {"/games/5b"}, .plan = Framed("/games/5b", 1.0)},
        Row{.name = "ALargerScreenALargerFactor", .arguments = {"/games/5b"}, .screen = ScreenArea{1920, 1050},
            .plan = Framed("/games/5b", 1.45)},
        Row{.name = "AFolderAfterTheOptionsEnd", .arguments = {"--", "-5b"}, .plan = Framed("-5b", 1.0)},
        Row{.name = "TheSample", .arguments = {"--sample"}, .plan = Framed("/usr/share/tarvelin/sample", 1.0)},
        Row{.name = "FullScreenAsked", .arguments = {"--full-screen", "/games/5b"}, .screen = std::nullopt,
            .plan = FullScreen("/games/5b")},
        Row{.name = "FullScreenBySetting", .arguments = {"/games/5b"}, .settings = Settings("[General]\nfullScreen=true\n"),
            .screen = std::nullopt, .plan = FullScreen("/games/5b")},
        Row{.name = "TheSettingsFactor", .arguments = {"/games/5b"},
            .settings = Settings("[General]\nscale=1.25\nfullScreen=false\n"), .screen = ScreenArea{1920, 1050},
            .plan = Framed("/games/5b", 1.25)},
        Row{.name = "AFactorWrittenWithAComma", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=\"1,25\"\n"),
            .screen = ScreenArea{1920, 1050}, .plan = Framed("/games/5b", 1.25)},
        Row{.name = "TheVariableBeforeTheSetting", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=2\n"),
            .variables = {{"TARVELIN_SCALE", " 125% "}}, .screen = ScreenArea{1920, 1050}, .plan = Framed("/games/5b", 1.25)},
        Row{.name = "AVariableWithNoFactorLeavesItToTheSetting", .arguments = {"/games/5b"},
            .settings = Settings("[General]\nscale=125%\n"), .variables = {{"TARVELIN_SCALE", "huge"}},
            .screen = ScreenArea{1920, 1050}, .plan = Framed("/games/5b", 1.25)},
        Row{.name = "AFixedFactorTooLargeIsToldAndKept", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=1.5\n"),
            .plan = Framed("/games/5b", 1.5, "в масштабе 150% окно игры не поместится на этом экране")},
        Row{.name = "AutoIsTheScreens", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=auto\n"),
            .screen = ScreenArea{1920, 1050}, .plan = Framed("/games/5b", 1.45)},
        Row{.name = "AScreenTooSmallEvenForTheSmallestFactorFullScreen", .arguments = {"/games/5b"},
            .screen = ScreenArea{800, 600}, .plan = FullScreenToFit("/games/5b")},
        Row{.name = "AScreenJustLargeEnoughForTheSmallestFactorFramed", .arguments = {"/games/5b"},
            .screen = ScreenArea{957, 559}, .plan = Framed("/games/5b", 0.75)},
        Row{.name = "AFixedFactorOnAScreenTooSmallIsKeptAndTold", .arguments = {"/games/5b"},
            .settings = Settings("[General]\nscale=0.75\n"), .screen = ScreenArea{800, 600},
            .plan = Framed("/games/5b", 0.75, "в масштабе 75% окно игры не поместится на этом экране")},
        Row{.name = "AnotherSectionsKeysAreNotTheLaunchers", .arguments = {"/games/5b"},
            .settings = Settings("[Other]\nfullScreen=true\n"), .plan = Framed("/games/5b", 1.0)},
        Row{.name = "AValueOfQtsOwnTypesIsPassedOver", .arguments = {"/games/5b"},
            .settings = Settings("[General]\nscale=@Size(2 2)\n"), .plan = Framed("/games/5b", 1.0)},

        // Every other use is the private program's.
        Row{.name = "NoArgumentsTheWindow"},
        Row{.name = "TheCheck", .arguments = {"--check", "/games/5b"}},
        Row{.name = "TheEditor", .arguments = {"--edit", "/games/5b"}},
        Row{.name = "TheConversion", .arguments = {"--convert", "/games/5b"}},
        Row{.name = "AnUnknownOption", .arguments = {"--bogus", "/games/5b"}},
        Row{.name = "TwoFolders", .arguments = {"/games/5b", "/games/6a"}},
        Row{.name = "FullScreenAlone", .arguments = {"--full-screen"}},

        // So is everything unusual on the way to the game: it has its own words for it.
        Row{.name = "NoGame", .arguments = {"/games/5b"}, .game = ""},
        Row{.name = "AFolderThatCannotBeEntered", .arguments = {"/games/6a"}},
        Row{.name = "SettingsThatAreNoRegularFile", .arguments = {"/games/5b"}, .settings = Unusual(SmallFile::Outcome::NotRegular)},
        Row{.name = "SettingsTooLarge", .arguments = {"/games/5b"}, .settings = Unusual(SmallFile::Outcome::TooLarge)},
        Row{.name = "SettingsUnreadable", .arguments = {"/games/5b"}, .settings = Unusual(SmallFile::Outcome::Failed)},
        Row{.name = "AFullScreenSettingOfAnotherWord", .arguments = {"/games/5b"}, .settings = Settings("[General]\nfullScreen=yes\n")},
        Row{.name = "AFactorAsBytes", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=@ByteArray(1.5)\n")},
        Row{.name = "AFactorAsAList", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=1,5\n")},
        Row{.name = "AFactorBeyondAscii", .arguments = {"/games/5b"}, .settings = Settings("[General]\nscale=1.5\xC2\xA0\n")},
        Row{.name = "AVariableBeyondAscii", .arguments = {"/games/5b"}, .variables = {{"TARVELIN_SCALE", "\xC2\xA0" "1.5"}}},
        Row{.name = "NoScreenOfX11", .arguments = {"/games/5b"}, .screen = std::nullopt},
        Row{.name = "FullScreenWithoutADisplay", .arguments = {"--full-screen", "/games/5b"}, .screen = std::nullopt,
            .display = false},
        Row{.name = "FullScreenBySettingWithoutADisplay", .arguments = {"/games/5b"},
            .settings = Settings("[General]\nfullScreen=true\n"), .screen = std::nullopt, .display = false}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelin::launcher
