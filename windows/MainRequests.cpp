#include "MainRequests.h"

#include "GameError.h"
#include "ImageFiles.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWindow.h"
#include "Program.h"
#include "TextCodec.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

MainRequests::MainRequests(Program& program, TForma& window, const tarvelin::QuestionBank& bank)
    : program_(program), window_(window), bank_(bank) {}

void MainRequests::ShowImage(tarvelin::Tagged& button, tarvelin::Image image) {
    // The rules only ever hold the window's own buttons.
    auto* imageButton = dynamic_cast<ImageButton*>(&button);
    if (!imageButton) throw tarvelin::GameError("Not an image button");
    imageButton->LoadPicture(QString::fromStdString(tarvelin::ImageFile(image)));
}

void MainRequests::HandQuestionText(const tarvelin::Text& text) {
    program_.Form1->QuestionText = BankText(text, bank_.Encoding);
}

void MainRequests::AnnouncePrize() { program_.Form2->Show(); }

void MainRequests::AskQuestion() { program_.Form1->ShowModal(); }

void MainRequests::ShowScore(tarvelin::Team team, const std::string& text) {
    Label* label = team == tarvelin::Team::Red ? window_.Red : window_.Green;
    label->SetCaption(QString::fromStdString(text));
}

void MainRequests::StartEndDelay() { window_.Timer1.SetEnabled(true); }

void MainRequests::StopEndDelay() { window_.Timer1.SetEnabled(false); }

void MainRequests::ShowGameOver() { program_.fgend->Show(); }
