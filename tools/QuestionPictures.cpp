// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the question buttons' built-in pictures into assets/questions/question-1.png .. -5.png as
// the program draws them afresh at other scales: in the main window's face, with the digit 17
// pixels high. The program is built with their pixels; the tests check that they are what this
// drawing gives.
//   tarvelin_question_pictures ASSETS_FOLDER     (on Qt's offscreen platform)
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "Fonts.h"
#include "MainLayout.h"
#include "QuestionGlyphs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvelin_question_pictures ASSETS_FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    tarvelin::Fonts::Install();
    const QList<QImage> pictures = tarvelin::QuestionGlyphs(tarvelin::Fonts::Sans(tarvelin::MainLayout::WindowFont));
    for (int level = 1; level <= pictures.size(); ++level) {
        const QString file = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/questions/question-%1.png").arg(level);
        if (!pictures[level - 1].save(file, "png")) {
            std::fprintf(stderr, "tarvelin_question_pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
