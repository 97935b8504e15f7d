#include "Screenful.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tarvelin {

namespace {

// The narrowest advance among the characters the question file can bring: printable ASCII and
// the Cyrillic block, at least one pixel.
int NarrowestAdvance(const QFontMetrics& metrics) {
    int narrowest = metrics.horizontalAdvance(QLatin1Char('x'));
    const auto consider = [&](char16_t from, char16_t to) {
        for (char16_t c = from; c <= to; ++c) narrowest = std::min(narrowest, metrics.horizontalAdvance(QChar(c)));
    };
    consider(0x21, 0x7E);
    consider(0x400, 0x45F);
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
