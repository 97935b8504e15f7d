#pragma once
#include "QuestionBank.h"
#include "Requests.h"

namespace tarvelin {

class Program;
class TForma;

// The requests of the rules, carried out on the main window's controls and on the other windows.
class MainRequests final : public Requests {
public:
    MainRequests(Program& program, TForma& window, const QuestionBank& bank);

    void ShowImage(Tagged& button, Image image) override;
    void HandQuestionText(const Text& text) override;
    void AnnouncePrize() override;
    void AskQuestion() override;
    void ShowScore(Team team, const std::string& text) override;
    void StartEndDelay() override;
    void StopEndDelay() override;
    void ShowGameOver() override;

private:
    Program& program_;
    TForma& window_;
    const QuestionBank& bank_;
};

}  // namespace tarvelin
