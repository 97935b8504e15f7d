// SPDX-License-Identifier: GPL-3.0-or-later
// tarvelin-start: starts the game in a folder at once, its check beside it (Front.h); everything
// else is the launcher's private program's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CheckVerdict.h"
#include "Front.h"
#include "GameHandOver.h"
#include "ProgramPlaces.h"
#include "SettingsPlace.h"
#include "WorkingFolder.h"

namespace {

using namespace tarvelin::launcher;

void Print(std::FILE* to, const std::string& text) { std::fwrite(text.data(), 1, text.size(), to); }

class Machine : public FrontSurroundings {
public:
    explicit Machine(std::string programs) : programs_(std::move(programs)) {}
    std::optional<std::string> Variable(const char* name) const override {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    SmallFile SettingsFile() const override { return ReadSmallFile(UserSettingsFile(), LargestSettingsFile); }
    std::string Game() const override { return FindGame(programs_); }
    std::string Sample() const override { return FindSample(programs_); }
    bool CanEnter(const std::string& folder) const override { return WorkingFolder(folder).Entered(); }
    std::optional<ScreenArea> Screen() const override { return PrimaryScreenArea(); }
    bool NoDisplay() const override { return NoDisplayForTheGame(); }

private:
    std::string programs_;
};

// The environment with one variable set anew.
std::vector<std::string> With(std::vector<std::string> variables, const std::string& name, const std::string& value) {
    std::erase_if(variables, [&](const std::string& variable) { return variable.rfind(name + "=", 0) == 0; });
    variables.push_back(name + "=" + value);
    return variables;
}

// The private program with the same arguments, told where the programs are.
int RunLauncher(const std::string& launcher, const std::string& programs, char** argv) {
    std::vector<std::string> arguments{launcher};
    for (char** argument = argv + 1; *argument; ++argument) arguments.emplace_back(*argument);
    ExecIn(".", launcher, arguments, With(OwnEnvironment(), ProgramsVariable, programs));
    Print(stderr, "tarvelin-start: программа окна запуска " + launcher + " не запустилась: " + std::strerror(errno) + "\n");
    return 1;
}

// The game in this very process (exec), so that no launcher stays in memory while the class plays;
// its check meanwhile in a child process, the checker, the private program, which the game waits
// for before it shows anything (CheckVerdict.h). Returns 1 when the game could not be started.
int HandOver(const HandOverPlan& plan, const std::string& launcher, const std::string& programs, char** argv) {
    if (!plan.warning.empty()) Print(stderr, "tarvelin-start: " + plan.warning + "\n");
    int verdict[2];
    if (pipe(verdict) != 0) return RunLauncher(launcher, programs, argv);
    std::fflush(nullptr);  // nothing printed twice by the two processes
    const pid_t checker = fork();
    if (checker < 0) {
        close(verdict[0]);
        close(verdict[1]);
        return RunLauncher(launcher, programs, argv);
    }
    if (checker == 0) {
        close(verdict[0]);
        std::vector<std::string> environment = With(OwnEnvironment(), ProgramsVariable, programs);
        environment = With(std::move(environment), tarvelin::CheckerVerdictVariable, std::to_string(verdict[1]));
        ExecIn(".", launcher, {launcher, "--", plan.folder}, environment);
        // Unchecked, the game must not show: it ends with this exit code instead.
        tarvelin::SayStop(verdict[1]);
        Print(stderr, "tarvelin-start: проверка папки игры не запустилась: " + std::string(std::strerror(errno)) + "\n");
        _exit(1);
    }
    close(verdict[1]);
    std::vector<std::string> environment = GameEnvironment(OwnEnvironment(), plan.look);
    environment = With(std::move(environment), tarvelin::CheckVerdictVariable, tarvelin::CheckVerdictValue(verdict[0], checker));
    ExecIn(plan.folder, plan.game, {plan.game}, environment);
    kill(checker, SIGKILL);
    waitpid(checker, nullptr, 0);
    Print(stderr, "tarvelin-start: игра не запустилась\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Invocation call = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    // The same texts as ever, without loading anything more.
    if (call.mode == Invocation::Mode::Help) return Print(stdout, UsageText()), 0;
    if (call.mode == Invocation::Mode::Version) return Print(stdout, VersionText()), 0;
    const std::string programs = OwnFolder();
    const std::string launcher = FindPrivateLauncher(programs);
    if (launcher.empty()) {
        Print(stderr, "tarvelin-start: не найдена программа окна запуска (libexec/tarvelin/tarvelin-start)\n");
        return 1;
    }
    if (const std::optional<HandOverPlan> plan = PlanHandOver(call, Machine(programs)))
        return HandOver(*plan, launcher, programs, argv);
    return RunLauncher(launcher, programs, argv);
}
