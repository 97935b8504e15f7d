// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ButtonPictures.h"
#include "QuestionBank.h"
#include "Requests.h"

namespace tarvelin {

class TForm1;
class TForm2;
class TForma;
class Tfgend;

// The requests of the rules, carried out on the main window's controls and on the other windows.
class MainRequests final : public Requests {
public:
    MainRequests(TForma& window, const QuestionBank& bank);

    // The other three windows, handed over once at start-up when all four exist.
    void Connect(TForm1& question, TForm2& banner, Tfgend& gameEnd);

    void ShowCellImage(int row, int column, Image image) override;
    void ShowQuestionImage(int theme, int level, Image image) override;
    void HandQuestionText(const Text& text) override;
    void AnnouncePrize() override;
    void AskQuestion() override;
    void ShowScore(Team team, const std::string& text) override;
    void StartEndDelay() override;
    void StopEndDelay() override;
    void ShowGameOver() override;

private:
    void PrepareUsedPicturesSoon();

    TForma& window_;
    const QuestionBank& bank_;
    // One decoded picture per file, shared by the buttons that show it.
    ButtonPictures pictures_;
    TForm1* question_ = nullptr;
    TForm2* banner_ = nullptr;
    Tfgend* gameEnd_ = nullptr;
    bool usedPicturesPrepared_ = false;
};

}  // namespace tarvelin
