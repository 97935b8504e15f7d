#pragma once
#include "QuestionBank.h"
#include "Requests.h"

class Program;
class TForma;

// The requests of the rules, carried out on the main window's controls and on the other windows.
class MainRequests final : public tarvelin::Requests {
public:
    MainRequests(Program& program, TForma& window, const tarvelin::QuestionBank& bank);

    void ShowImage(tarvelin::Tagged& button, tarvelin::Image image) override;
    void HandQuestionText(const tarvelin::Text& text) override;
    void AnnouncePrize() override;
    void AskQuestion() override;
    void ShowScore(tarvelin::Team team, const std::string& text) override;
    void StartEndDelay() override;
    void StopEndDelay() override;
    void ShowGameOver() override;

private:
    Program& program_;
    TForma& window_;
    const tarvelin::QuestionBank& bank_;
};
