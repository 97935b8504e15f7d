// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenful.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tarvelin {

namespace {

// The narrowest advance among the characters that are narrow in every face: punctuation, the
// thin Latin letters and their Cyrillic kin, at least one pixel. Only these are looked up, so that
// a font's first use loads a few glyphs rather than two alphabets.
int NarrowestAdvance(const QFontMetrics& metrics) {
    const QString narrow = QStringLiteral(" !'(),-./:;I[]`fijlrt|\u0406\u0407\u0408\u0456\u0457\u0458\u0455");
    int narrowest = metrics.horizontalAdvance(QLatin1Char('x'));
    for (const QChar c : narrow) narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    return std::max(1, narrowest);
}

QSize LargestScreen() {
    int width = 1920, height = 1200;  // should no screen be known yet
    for (const QScreen* screen : QGuiApplication::screens()) {
        width = std::max(width, screen->geometry().width());
        height = std::max(height, screen->geometry().height());
    }
    return {width, height};
}

// Lines of characters `advance` wide each that fill the largest screen.
qsizetype Filling(const QFontMetrics& metrics, int advance) {
    const QSize screen = LargestScreen();
    const qsizetype perLine = screen.width() / std::max(1, advance) + 1;
    const qsizetype lines = screen.height() / std::max(1, metrics.lineSpacing()) + 1;
    return perLine * lines;
}

}  // namespace

qsizetype ScreenfulOfCharacters(const QFont& font) {
    const QFontMetrics metrics(font);
    return Filling(metrics, NarrowestAdvance(metrics));
}

qsizetype FewestOnAScreen(const QFont& font) {
    const QFontMetrics metrics(font);
    return Filling(metrics, metrics.maxWidth());
}

}  // namespace tarvelin
