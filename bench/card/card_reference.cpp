// SPDX-License-Identifier: GPL-3.0-or-later
// What opening the question card is measured against: a plain Qt window of the main window's
// size with one button, which opens a frameless modal popup of the card's size holding a label
// and a default button, as plainly as Qt does it. Prints, as card_game does, "question X Y" for
// the button relative to the window's client area in the screen's pixels, then "ready".
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "PlainMainWindow.h"
#include "QuestionLayout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::PlainMainWindow window;
    QPushButton open(QStringLiteral("1"), &window);
    open.setGeometry(20, 20, 33, 33);
    QDialog card(&window, Qt::FramelessWindowHint);
    card.resize(tarvelin::QuestionLayout::ClientWidth, tarvelin::QuestionLayout::ClientHeight);
    QLabel question(QStringLiteral("Вопрос"), &card);
    question.setGeometry(16, 40, 377, 361);
    QPushButton done(QStringLiteral("ГОТОВО"), &card);
    done.setGeometry(144, 424, 97, 25);
    done.setDefault(true);
    QObject::connect(&done, &QPushButton::clicked, &card, &QDialog::accept);
    QObject::connect(&open, &QPushButton::clicked, &card, &QDialog::exec);
    window.show();
    QTimer::singleShot(0, &app, [&] {
        const QPoint centre = open.geometry().center() * window.devicePixelRatio();
        std::printf("question %d %d\nready\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return app.exec();
}
