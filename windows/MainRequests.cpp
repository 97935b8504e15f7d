// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainRequests.h"

#include <QTimer>

#include "FileNames.h"
#include "Guard.h"
#include "ImageFiles.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWindow.h"
#include "BankText.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

namespace tarvelin {

MainRequests::MainRequests(TForma& window, const QuestionBank& bank) : window_(window), bank_(bank) {}

void MainRequests::Connect(TForm1& question, TForm2& banner, Tfgend& gameEnd) {
    question_ = &question;
    banner_ = &banner;
    gameEnd_ = &gameEnd;
}

void MainRequests::ShowCellImage(int row, int column, Image image) {
    pictures_.Load(window_.CellButton(row, column), GameFileName(ImageFile(image)));
    // A question may follow any shot: the card readies itself while the host looks at the board.
    if (question_) question_->MakeReadySoon();
    PrepareUsedPicturesSoon();
}

void MainRequests::PrepareUsedPicturesSoon() {
    if (usedPicturesPrepared_) return;
    usedPicturesPrepared_ = true;
    // Decoded on the click that picks a question, a level's picture would hold up the card.
    constexpr int AfterDrawnMs = 150;
    QTimer::singleShot(AfterDrawnMs, &window_, [this] {
        Guarded([this] {
            for (int level = 1; level <= LevelCount; ++level)
                pictures_.Prepare(window_.QuestionButton(1, level), GameFileName(ImageFile(Image{ImageKind::Used, level})));
        });
    });
}

void MainRequests::ShowQuestionImage(int theme, int level, Image image) {
    pictures_.Load(window_.QuestionButton(theme, level), GameFileName(ImageFile(image)));
}

void MainRequests::HandQuestionText(const Text& text) {
    // The card's label can show no more than a screenful; the whole text stays in the bank.
    question_->QuestionText = BankText(text, bank_.Encoding, question_->QuestionScreenful());
    // Its glyphs take milliseconds at a large scale: drawn while the main window answers the
    // click and the card's showing asks for the map, they are ready sooner.
    question_->DrawQuestionAhead();
}

void MainRequests::AnnouncePrize() {
    // Over the same part of the board wherever the main window stands: the design's fixed place on
    // the screen is over the board only where the design's window stood, and the main window is
    // centred on the screen or put elsewhere by the host.
    banner_->PlaceOverMainLayout(window_.LayoutOrigin());
    banner_->Show();
}

void MainRequests::AskQuestion() {
    // The prize question may still be up, without modality, which would refuse the modal showing
    // and lose the picked question behind an error box. It is put away first, as its done button
    // would, and the picked question comes up in its place.
    if (question_->isVisible() && !question_->ShownModally()) question_->Dismiss();
    question_->ShowModal();
}

void MainRequests::ShowScore(Team team, const std::string& text) {
    Label* label = team == Team::Red ? window_.Red : window_.Green;
    label->SetCaption(QString::fromStdString(text));
}

void MainRequests::StartEndDelay() { window_.Timer1.SetEnabled(true); }

void MainRequests::StopEndDelay() { window_.Timer1.SetEnabled(false); }

void MainRequests::ShowGameOver() { gameEnd_->Show(); }

}  // namespace tarvelin
