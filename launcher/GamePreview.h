// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace tarvelin {
class Label;
}

namespace tarvelin::launcher {

// The question card at its real size, made from the question window's layout with the game's own
// controls: the card, the question in its face and wrapping, both countdowns and the done button.
// A question shows here exactly as the game will show it; the button closes nothing.
class CardPreview : public QWidget {
public:
    explicit CardPreview(QWidget* parent);
    void ShowQuestion(const QString& question);
    QString Shown() const;

private:
    Label* question_ = nullptr;
};

// A theme's row of the main window at its real size: the title label, growing to the right, and
// the five question buttons it must not run under.
class TitlePreview : public QWidget {
public:
    explicit TitlePreview(QWidget* parent);
    void ShowTitle(const QString& title);

private:
    Label* title_ = nullptr;
};

}  // namespace tarvelin::launcher
