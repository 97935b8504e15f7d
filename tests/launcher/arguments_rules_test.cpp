// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's command line.
#include <gtest/gtest.h>

#include "Arguments.h"

namespace tarvelin::launcher {
namespace {

using Mode = Invocation::Mode;

// Each row holds a command line with the mode, folder and full-screen flag it must give. Options
// and the folder may come in either order, and "--" ends the options: {"--check", "--",
// "--sample"} checks a folder named "--sample", while {"--sample"} alone asks for the sample. A
// single "-" counts as a folder name, an empty argument is wrong.
TEST(ParseArguments, EveryFormAndWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        const char* folder;
        // The default lets a row leave the flag out; such rows then also prove that the flag stays
        // off.
        bool fullScreen = false;
    } cases[] = {
        {{}, Mode::Window, ""},
        {{"игры/Математика"}, Mode::Start, "игры/Математика"},
        {{"--sample"}, Mode::Sample, ""},
        {{"--check"}, Mode::Check, "."},
        {{"--check", "/tmp/game"}, Mode::Check, "/tmp/game"},
        {{"/tmp/game", "--check"}, Mode::Check, "/tmp/game"},
        {{"--edit", "игры/Математика"}, Mode::Edit, "игры/Математика"},
        {{"игры/Математика", "--edit"}, Mode::Edit, "игры/Математика"},
        {{"--edit"}, Mode::Wrong, ""},
        {{"--edit", "a", "b"}, Mode::Wrong, ""},
        {{"--edit", "--check", "a"}, Mode::Wrong, ""},
        {{"--convert", "/tmp/game"}, Mode::Convert, "/tmp/game"},
        {{"/tmp/game", "--convert"}, Mode::Convert, "/tmp/game"},
        {{"--convert"}, Mode::Wrong, ""},
        {{"--convert", "--check", "a"}, Mode::Wrong, ""},
        {{"--help"}, Mode::Help, ""},
        {{"-h"}, Mode::Help, ""},
        {{"--version"}, Mode::Version, ""},
        {{"--", "-game"}, Mode::Start, "-game"},
        {{"--check", "--", "--sample"}, Mode::Check, "--sample"},
        {{"-"}, Mode::Start, "-"},
        {{"--chek"}, Mode::Wrong, ""},
        {{"-x"}, Mode::Wrong, ""},
        {{"a", "b"}, Mode::Wrong, ""},
        {{"--check", "a", "b"}, Mode::Wrong, ""},
        {{"--help", "--version"}, Mode::Wrong, ""},
        {{"--sample", "a"}, Mode::Wrong, ""},
        {{"--version", "a"}, Mode::Wrong, ""},
        {{""}, Mode::Wrong, ""},
        {{"--full-screen", "игра"}, Mode::Start, "игра", true},
        {{"игра", "--full-screen"}, Mode::Start, "игра", true},
        {{"--full-screen", "--sample"}, Mode::Sample, "", true},
        {{"--", "--full-screen"}, Mode::Start, "--full-screen"},
        {{"--full-screen"}, Mode::Wrong, ""},
        {{"--full-screen", "--check", "игра"}, Mode::Wrong, ""},
        {{"--full-screen", "--help"}, Mode::Wrong, ""},
    };
    for (const auto& c : cases) {
        const Invocation got = ParseArguments(c.arguments);
        // The brackets keep argument borders visible in a failure: {""} shows as "[]", no
        // arguments at all as nothing.
        std::string shown;
        for (const auto& a : c.arguments) shown += "[" + a + "]";
        EXPECT_EQ(got.mode, c.mode) << shown;
        // Wrong rows expect an empty folder too, even where the arguments named one, as in
        // {"--check", "a", "b"}.
        EXPECT_EQ(got.folder, c.folder) << shown;
        EXPECT_EQ(got.fullScreen, c.fullScreen) << shown;
        // Checked both ways: a wrong command line must explain itself, and an accepted one must
        // carry no problem text.
        EXPECT_EQ(got.problem.empty(), c.mode != Mode::Wrong) << shown;
    }
}

// The pieces are matched as exact substrings, so the text around them may change freely. The
// square brackets in "--check [ПАПКА]" mark the folder as optional, in line with the table above,
// where --check alone means "." but --convert and --edit alone are wrong.
TEST(UsageText, NamesEveryFormAndTheScaleVariable) {
    const std::string usage = UsageText();
    for (const char* part : {"tarvelin-start ПАПКА", "--sample", "--check [ПАПКА]", "--convert ПАПКА", "--edit ПАПКА", "--help",
                             "--version", "TARVELIN_SCALE", "--full-screen ПАПКА", "F11"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace tarvelin::launcher
