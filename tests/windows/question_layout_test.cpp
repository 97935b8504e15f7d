// SPDX-License-Identifier: GPL-3.0-or-later
// The question window's layout: the card and its shape, the controls, fonts, colours and focus,
// and how texts of any kind and length show on the card.
#include <QGuiApplication>
#include <QFontInfo>
#include <QIcon>
#include <QPainter>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "Label.h"
#include "QuestionBank.h"
#include "BankText.h"
#include "question_fixture.h"

using namespace tarvelin;

namespace question_test {
namespace {

struct Place {
    const char* name;
    QRect geometry;
};

TEST_F(QuestionWindow, TheWindowIsAFramelessFixedCardWithItsControlsInStackingOrder) {
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.size(), QSize(414, 478));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_TRUE(form.QuestionText.isEmpty());

    const Place places[] = {
        {"Shape", {8, 8, 393, 465}},
        {"question", {16, 40, 377, 361}},
        {"BitBtn1", {144, 424, 97, 25}},
    };
    for (const Place& place : places) {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
    EXPECT_EQ(Label("tim1")->pos(), QPoint(24, 424));
    EXPECT_EQ(Label("tim2")->pos(), QPoint(360, 424));

    QStringList stacking;  // the widgets' order among their siblings, from the bottom up
    for (QObject* child : form.children())
        if (child->isWidgetType()) stacking << child->objectName();
    EXPECT_EQ(stacking, (QStringList{"Shape", "question", "tim1", "tim2", "BitBtn1"}));
}

TEST_F(QuestionWindow, FontsTextsAndTheDoneButton) {
    struct FontCase {
        const char* name;
        const char* family;
        int pixels;
    };
    const FontCase fonts[] = {
        {"question", "Comic Sans MS", 33},
        {"tim1", "MS Sans Serif", 25},
        {"tim2", "MS Sans Serif", 25},
        {"BitBtn1", "MS Sans Serif", 11},
    };
    for (const FontCase& row : fonts) {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->font().family(), row.family) << row.name;
        EXPECT_EQ(control->font().pixelSize(), row.pixels) << row.name;
    }
    QLabel* question = Label("question");
    EXPECT_EQ(question->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_TRUE(question->wordWrap());

    auto* done = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), QString::fromUtf8("ГОТОВО"));
    EXPECT_TRUE(done->isDefault());
    // Its picture is a green mark: the drawn pixels are green.
    const QImage picture = done->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int green = 0, other = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() < 128) continue;
            (pixel.green() > 2 * pixel.red() && pixel.green() > 2 * pixel.blue() ? green : other)++;
        }
    EXPECT_GT(green, 10);
    EXPECT_EQ(other, 0);
}

TEST_F(QuestionWindow, BlackTextOnAWhiteCardOverAMaroonColourKey) {
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(128, 0, 0));
    form.QuestionText = "";
    form.Show();
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.pixelColor(200, 240), QColor(Qt::white)) << "the card";
    EXPECT_EQ(shot.pixelColor(8, 240), QColor(Qt::black)) << "the card's outline, left";
    EXPECT_EQ(shot.pixelColor(400, 240), QColor(Qt::black)) << "the card's outline, right";
    EXPECT_EQ(shot.pixelColor(200, 8), QColor(Qt::black)) << "the card's outline, top";
    EXPECT_EQ(shot.pixelColor(200, 472), QColor(Qt::black)) << "the card's outline, bottom";
    EXPECT_EQ(shot.pixelColor(405, 240), QColor(128, 0, 0)) << "the border around the card";
    for (const char* name : {"question", "tim1", "tim2"}) {
        const QPalette palette = Label(name)->palette();
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black)) << name;
        EXPECT_EQ(palette.color(QPalette::Window), QColor(Qt::white)) << name;
    }
    // The countdown's digits are black.
    const QRect tim1 = Label("tim1")->geometry();
    bool dark = false;
    for (int y = tim1.top(); y <= tim1.bottom(); ++y)
        for (int x = tim1.left(); x <= tim1.right(); ++x) dark |= shot.pixelColor(x, y).lightness() < 60;
    EXPECT_TRUE(dark);
}

struct MaskPoint {
    const char* name;
    QPoint point;
    bool seen;
};

// The maroon colour key as the window's shape: only the card is part of the window.
TEST_F(QuestionWindow, OnlyTheCardWithItsCurvedCornersIsSeen) {
    const MaskPoint points[] = {
        {"the window's corner", {0, 0}, false},
        {"the card's box corner, outside the curve", {8, 8}, false},
        {"inside the card's box near its corner, outside the curve", {14, 14}, false},
        {"the top-right corner outside the curve", {395, 14}, false},
        {"the bottom-left corner outside the curve", {14, 466}, false},
        {"the bottom-right corner outside the curve", {395, 466}, false},
        {"the border left of the card", {7, 240}, false},
        {"the border right of the card", {401, 240}, false},
        {"the border above the card", {200, 7}, false},
        {"the border below the card", {200, 473}, false},
        {"the window's far corner", {413, 477}, false},
        {"the card's centre", {204, 240}, true},
        {"the outline at the left", {8, 240}, true},
        {"the outline at the right", {400, 240}, true},
        {"the outline at the top", {204, 8}, true},
        {"the outline at the bottom", {204, 472}, true},
        {"where the top-left curve meets the top", {57, 8}, true},
        {"inside the top-left curve", {30, 30}, true},
        {"inside the bottom-right curve", {380, 452}, true},
        {"the done button", {190, 436}, true},
    };
    form.Show();  // the shape is cut when the window is first shown
    const QRegion shape = form.mask();
    ASSERT_FALSE(shape.isEmpty());
    for (const MaskPoint& row : points) EXPECT_EQ(shape.contains(row.point), row.seen) << row.name;
    EXPECT_EQ(shape.boundingRect(), QRect(8, 8, 393, 465));
}

TEST_F(QuestionWindow, TheDoneButtonIsTheOnlyControlThatTakesTheFocus) {
    for (QWidget* child : form.findChildren<QWidget*>()) {
        const bool done = child->objectName() == "BitBtn1";
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, done) << child->objectName().toStdString();
    }
    form.Show();
    EXPECT_EQ(form.focusWidget(), Done());
}

TEST_F(QuestionWindow, TheQuestionShowsAsPlainText) {
    const char* texts[] = {
        "<b>x</b>",
        "<img src=\"im/kor.bmp\">",
        "a &amp; b &lt; c",
        "<a href=\"x\">link</a> &",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        form.QuestionText = QString::fromUtf8(text);
        form.Show();
        QLabel* question = Label("question");
        EXPECT_EQ(question->textFormat(), Qt::PlainText);
        EXPECT_EQ(question->text(), QString::fromUtf8(text));
        form.Close();
    }
}

TEST_F(QuestionWindow, AnEmptyTextShowsTheCardAndBothCountdowns) {
    form.QuestionText = "earlier";
    form.Show();
    form.Close();
    form.QuestionText = "";
    form.Show();
    EXPECT_EQ(Text("question"), "");
    EXPECT_EQ(Tim1(), QString::number(TForm1::CountdownSeconds));
    EXPECT_EQ(Tim2(), QString::number(TForm1::CountdownSeconds));
    form.Timer1.Fire();
    EXPECT_EQ(Tim1(), QString::number(TForm1::CountdownSeconds - 1));
    // Nothing but the white card where the question would be.
    const QImage shot = form.grab().toImage();
    const QRect area = Label("question")->geometry();
    int written = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) written += shot.pixelColor(x, y) != Qt::white;
    EXPECT_EQ(written, 0);
}

// Whether anything but white was painted in the given part of the window.
bool Written(const QImage& shot, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixelColor(x, y) != Qt::white) return true;
    return false;
}

TEST_F(QuestionWindow, AQuestionTooLongIsCutAtTheLabelsEdgesAndTheWindowNeverGrows) {
    const QString many = QString::fromUtf8("Очень длинный вопрос ").repeated(40).trimmed();
    const QString oneWord = QString::fromUtf8("Длинноедлинноедлинноеслово").repeated(3);
    for (const QString& text : {many, oneWord}) {
        SCOPED_TRACE(text.left(30).toStdString());
        form.QuestionText = text;
        form.Show();
        QLabel* question = Label("question");
        EXPECT_EQ(question->text(), text);
        if (text == many) {
            EXPECT_GT(question->heightForWidth(377), 361) << "the text fits";
        } else {
            EXPECT_GT(question->fontMetrics().horizontalAdvance(text), 377) << "the word fits";
        }
        EXPECT_EQ(question->geometry(), QRect(16, 40, 377, 361));
        EXPECT_EQ(form.size(), QSize(414, 478));
        const QImage shot = form.grab().toImage();
        EXPECT_TRUE(Written(shot, question->geometry()));
        // Between the question's lower edge and the countdowns, and beside its left and right
        // edges (below the card's upper curves), the card stays white.
        EXPECT_FALSE(Written(shot, QRect(QPoint(16, 401), QPoint(392, 420))));
        EXPECT_FALSE(Written(shot, QRect(QPoint(393, 58), QPoint(399, 400))));
        EXPECT_FALSE(Written(shot, QRect(QPoint(9, 58), QPoint(15, 400))));
        form.Close();
    }
}

// The question's face has Cyrillic in its printed forms, which young pupils read: т, п, и, д must
// not look like the Latin m, n, u, g of the same face, as a handwritten Cyrillic makes them.
TEST_F(QuestionWindow, TheQuestionsFaceHasPrintedCyrillicLetters) {
    const QFont font = Label("question")->font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("PT Sans")) << "the face the set-up installs";
    EXPECT_EQ(QFontInfo(font).pixelSize(), 33);
    const auto drawn = [&font](const QString& letter) {
        QImage image(48, 48, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, letter);
        painter.end();
        return image;
    };
    // The share of ink pixels (of either letter) where the two letters differ.
    const auto difference = [&drawn](const QString& a, const QString& b) {
        const QImage first = drawn(a), second = drawn(b);
        int ink = 0, differ = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                const bool inFirst = qGray(first.pixel(x, y)) < 128, inSecond = qGray(second.pixel(x, y)) < 128;
                ink += inFirst || inSecond;
                differ += inFirst != inSecond;
            }
        return ink ? double(differ) / ink : 0.0;
    };
    const struct {
        const char* cyrillic;
        const char* latin;
    } pairs[] = {{"т", "m"}, {"п", "n"}, {"и", "u"}, {"д", "g"}};
    for (const auto& pair : pairs) {
        const double share = difference(QString::fromUtf8(pair.cyrillic), QString::fromLatin1(pair.latin));
        // A handwritten form reuses the Latin letter's glyph (Comfortaa's: nothing differs);
        // printed forms differ in a fifth of their ink or more (п and n: the flat top).
        EXPECT_GT(share, 0.15) << pair.cyrillic << " looks like " << pair.latin << " (" << share << " of the ink differs)";
    }
    // The measure finds nothing between letters of the same form: Cyrillic а and Latin a.
    EXPECT_EQ(difference(QString::fromUtf8("а"), QStringLiteral("a")), 0.0);
}

// Every question of the sample bank shows whole on the card, in the real label: its lines fit
// the label's height and none of its words is wider than the label.
TEST_F(QuestionWindow, EverySampleQuestionFitsTheCard) {
    tarvelin::QuestionBank bank;
    bank.LoadQuestions([](int, const tarvelin::Text&) {});
    std::vector<tarvelin::Text> questions{bank.PrizeQuestion};
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme)
        for (int level = 1; level <= tarvelin::LevelCount; ++level) questions.push_back(bank.Questions[theme][level]);
    QLabel* question = Label("question");
    int tallest = 0;
    for (const tarvelin::Text& bytes : questions) {
        form.QuestionText = BankText(bytes, bank.Encoding);
        ASSERT_FALSE(form.QuestionText.isEmpty());
        SCOPED_TRACE(form.QuestionText.toStdString());
        form.Show();
        const int height = question->heightForWidth(question->width());
        tallest = std::max(tallest, height);
        EXPECT_LE(height, question->height());
        for (const QString& word : form.QuestionText.split(u' ', Qt::SkipEmptyParts))
            EXPECT_LE(question->fontMetrics().horizontalAdvance(word), question->width()) << word.toStdString();
        form.Close();
    }
    EXPECT_EQ(questions.size(), 26u);
    EXPECT_GT(tallest, question->fontMetrics().height()) << "some question takes more than one line";
}

// Nothing on the card covers its outline: not the countdowns' white ground at the lower curves,
// whatever they count, nor the question's.
TEST_F(QuestionWindow, TheCardsOutlineIsWholeWhateverTheCountdownsShow) {
    QWidget* card = form.findChild<QWidget*>(QStringLiteral("Shape"));
    ASSERT_NE(card, nullptr);
    const QImage alone = card->grab().toImage();
    std::vector<QPoint> outline;  // the card's outline in the window's coordinates
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixelColor(x, y) == Qt::black) outline.push_back(card->pos() + QPoint(x, y));
    ASSERT_GT(outline.size(), 1000u);
    form.QuestionText = QString::fromUtf8("Очень длинный вопрос ").repeated(40);
    form.Show();
    auto* tim1 = static_cast<tarvelin::Label*>(Label("tim1"));
    auto* tim2 = static_cast<tarvelin::Label*>(Label("tim2"));
    for (int count = 0; count <= TForm1::CountdownSeconds; ++count) {
        SCOPED_TRACE(count);
        tim1->SetCaption(QString::number(count));
        tim2->SetCaption(QString::number(count));
        const QImage shot = form.grab().toImage();
        int cut = 0;
        for (const QPoint& point : outline) cut += shot.pixelColor(point) != Qt::black;
        EXPECT_EQ(cut, 0) << "outline pixels covered";
    }
    // The countdown still shows its digits on the white card.
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.pixelColor(tim2->geometry().topLeft() + QPoint(1, 1)), QColor(Qt::white));
}

TEST_F(QuestionWindow, CentredWhenFirstShownAndInTheSamePlaceAfterwards) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred(screen.left() + std::max(0, (screen.width() - 414) / 2),
                         screen.top() + std::max(0, (screen.height() - 478) / 2));
    form.Show();
    EXPECT_EQ(form.pos(), centred);
    QTest::mouseClick(Done(), Qt::LeftButton);
    form.Show();
    EXPECT_EQ(form.pos(), centred);
}

}  // namespace
}  // namespace question_test
