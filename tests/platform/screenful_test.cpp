// SPDX-License-Identifier: GPL-3.0-or-later
// What a label is handed of a long text: a bounded start, decoded from no more bytes than that
// start needs, and enough of it to fill the largest screen.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "BankText.h"
#include "Fonts.h"
#include "Label.h"
#include "Screenful.h"

using namespace tarvelin;

namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(BoundedBankText, IsTheStartOfTheWholeDecoding) {
    const struct {
        const char* name;
        Text bytes;
        EncodingEvidence encoding;
    } cases[] = {
        {"Windows1251", Repeat("\xCF\xF0\xE8 ", 5000), {false, false}},
        {"Utf8Cyrillic", Repeat("\xD0\x9F\xD1\x80 ", 5000), {true, true}},
        {"Utf8WithMark", "\xEF\xBB\xBF" + Repeat("\xE2\x82\xAC", 5000), {true, true}},
        {"Utf8FourBytes", Repeat("\xF0\x9F\x98\x80" "a", 5000), {true, true}},
        {"Ascii", Repeat("word ", 5000), {true, false}},
    };
    for (const auto& c : cases)
        for (const qsizetype limit : {0, 1, 2, 3, 7, 100, 1001}) {
            const QString whole = BankText(c.bytes, c.encoding);
            const QString start = BankText(c.bytes, c.encoding, limit);
            ASSERT_LE(start.size(), limit) << c.name << " " << limit;
            // Only a pair that would be cut in two is left out.
            EXPECT_GE(start.size(), limit - 1) << c.name << " " << limit;
            EXPECT_TRUE(whole.startsWith(start)) << c.name << " " << limit;
            EXPECT_FALSE(!start.isEmpty() && start.back().isHighSurrogate()) << c.name << " " << limit;
        }
}

TEST(BoundedBankText, ShortTextComesWhole) {
    EXPECT_EQ(BankText("\xCF\xF0\xE8", {false, false}, 10), QString::fromUtf8("При"));
    EXPECT_EQ(BankText("\xD0\x9F", {true, true}, 1), QString::fromUtf8("П"));
}

// Wrapped anywhere in the largest screen's width, a screenful of the narrowest characters, of words,
// or of Cyrillic letters is at least as tall as that screen.
TEST(Screenful, FillsTheLargestScreen) {
    QRect largest(0, 0, 0, 0);
    for (const QScreen* screen : QGuiApplication::screens()) largest = largest.united(QRect(QPoint(), screen->size()));
    ASSERT_GT(largest.height(), 0);
    for (const QFont& font : {Fonts::Sans(11), Fonts::Sans(31), Fonts::Comic(33)}) {
        const qsizetype screenful = ScreenfulOfCharacters(font);
        const QFontMetrics metrics(font);
        for (const QString& piece : {QStringLiteral("i"), QStringLiteral("."), QStringLiteral("ш"),
                                     QStringLiteral("слово ")}) {
            QString text;
            while (text.size() < screenful) text += piece;
            text.truncate(screenful);
            const QRect laidOut =
                metrics.boundingRect(QRect(0, 0, largest.width(), 1 << 30), Qt::TextWrapAnywhere, text);
            EXPECT_GE(laidOut.height(), largest.height()) << font.family().toStdString() << " " << piece.toStdString();
        }
        // And it is a bound: a few hundred thousand characters at most even at 11 pixels.
        EXPECT_LT(screenful, 500'000);
    }
}

// The bound found without measuring each character is below the screenful, yet far above any
// caption of the layouts, so that start-up measures nothing.
TEST(Screenful, TheUnmeasuredBoundLiesBelowTheScreenful) {
    for (const QFont& font : {Fonts::Sans(11), Fonts::Sans(25), Fonts::Sans(31), Fonts::Sans(33), Fonts::Comic(33)}) {
        SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(font.pixelSize()));
        const qsizetype few = FewestOnAScreen(font);
        EXPECT_LE(few, ScreenfulOfCharacters(font));
        EXPECT_GE(few, 100);
    }
}

TEST(Screenful, ATextAsLongAsTheBoundShowsWhole) {
    QWidget window;
    Label label(&window, QStringLiteral("label"), QRect(0, 0, 100, 20), Fonts::Sans(31), true);
    const QString text(label.SurelySeen(), QChar(0x0448));
    label.SetCaption(text);
    EXPECT_EQ(label.Caption(), text);
}

TEST(Screenful, LabelShowsNoMoreThanItsScreenful) {
    QWidget window;
    Label label(&window, QStringLiteral("label"), QRect(0, 0, 100, 20), Fonts::Sans(31), true);
    const QString text(1'000'000, QLatin1Char('x'));
    label.SetCaption(text);
    EXPECT_EQ(label.Caption(), text.left(label.Screenful()));
    label.SetCaption(QStringLiteral("short"));
    EXPECT_EQ(label.Caption(), QStringLiteral("short"));
}

}  // namespace
