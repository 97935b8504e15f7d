// SPDX-License-Identifier: GPL-3.0-or-later
// The check measures on the game's own labels: what it warns about is what the game's windows
// really show running over, also at the very edge.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "CraftedFolder.h"
#include "GameMeasures.h"
#include "GamePreview.h"
#include "ImageButton.h"
#include "Label.h"
#include "ProgramWindows.h"
#include "QuestionLayout.h"

namespace tarvelin::launcher {
namespace {

class GameAgreement : public windows_test::ProgramWindows {
protected:
    GameAgreement() : ProgramWindows(20240611, nullptr) {}
};

TEST_F(GameAgreement, TheTitlesWarnedAboutAreThoseThatRunUnderTheButtons) {
    const QString wide = QStringLiteral("Математика");
    const auto over = TitleOverrun(1, wide);
    ASSERT_TRUE(over);
    // The last that fits and the first that does not, beside plainly short and plainly wide ones.
    const QString titles[] = {QStringLiteral("Природа"), wide, wide.left(over->fittingChars),
                              wide.left(over->fittingChars + 1), QStringLiteral("Русский язык")};
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    for (int theme = 1; theme <= 5; ++theme) lines[(theme - 1) * 6] = Cp1251(titles[theme - 1]);
    auto folder = std::make_unique<GameFolder>();
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    folder->Write(QStringLiteral("que/vopros.txt"), bytes);
    UseFolder(std::move(folder));
    Forma.Show();

    for (int theme = 1; theme <= 5; ++theme) {
        const QRect title = In<Label>(Forma, QStringLiteral("Tema%1").arg(theme))->geometry();
        const QRect button = In<ImageButton>(Forma, QStringLiteral("spb%1%2").arg(theme).arg(1))->geometry();
        const bool runsUnder = title.right() >= button.left();
        EXPECT_EQ(TitleOverrun(theme, titles[theme - 1]).has_value(), runsUnder) << theme;
        EXPECT_EQ(runsUnder, theme >= 2 && theme != 3) << theme;
    }
}

TEST_F(GameAgreement, TheQuestionsWarnedAboutAreThoseTallerThanTheCard) {
    const QString longest = QString(QStringLiteral("Сколько будет два плюс два? ")).repeated(9);
    const auto over = QuestionOverrun(longest);
    ASSERT_TRUE(over);
    for (const QString& question : {QStringLiteral("Кто это?"), longest.left(over->fittingChars),
                                    longest.left(over->fittingChars + 1), longest}) {
        Form1.QuestionText = question;
        Form1.Show();
        auto* label = In<Label>(Form1, QStringLiteral("question"));
        ASSERT_EQ(label->text(), question);
        const bool taller = label->heightForWidth(label->width()) > label->height();
        EXPECT_EQ(QuestionOverrun(question).has_value(), taller) << question.size();
        Form1.Close();
    }
}

// The editor's preview of the card is the game's card: the same pixels wherever the card is seen,
// the done button included, for a short question and for one that fills the card. Its button is
// where the game's is, and a click on it, which closes the game's card, does nothing there.
TEST_F(GameAgreement, TheCardPreviewIsTheGamesCardWithItsDoneButton) {
    const QPoint corner(QuestionLayout::Shape.left, QuestionLayout::Shape.top);
    for (const QString& question : {QStringLiteral("Кто это?"),
                                    QString(QStringLiteral("Сколько будет два плюс два? ")).repeated(6)}) {
        Form1.QuestionText = question;
        Form1.Show();
        const QImage game = Form1.grab().toImage();
        const QRegion seen = Form1.mask();
        const QRect doneInGame = In<QPushButton>(Form1, QStringLiteral("BitBtn1"))->geometry();
        Form1.Close();

        CardPreview preview(nullptr);
        preview.ShowQuestion(question);
        const QImage shown = preview.grab().toImage();
        ASSERT_FALSE(seen.isEmpty());
        int compared = 0, differing = 0;
        for (const QRect& part : seen)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x, ++compared)
                    differing += game.pixel(x, y) != shown.pixel(QPoint(x, y) - corner);
        EXPECT_GT(compared, QuestionLayout::Shape.width * QuestionLayout::Shape.height * 3 / 4);
        EXPECT_EQ(differing, 0) << question.size();

        auto* done = preview.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->text(), QStringLiteral("ГОТОВО"));
        EXPECT_EQ(done->geometry().translated(corner), doneInGame);
    }
    CardPreview preview(nullptr);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* done = preview.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(done, nullptr);
    QSignalSpy clicked(done, &QAbstractButton::clicked);
    QTest::mouseClick(preview.windowHandle(), Qt::LeftButton, {}, done->geometry().center());
    EXPECT_EQ(clicked.count(), 0);
    Form1.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1));
    QTest::mouseClick(Form1.windowHandle(), Qt::LeftButton, {}, done->geometry().translated(corner).center());
    EXPECT_FALSE(Form1.isVisible()) << "the same click closes the game's card";
}

}  // namespace
}  // namespace tarvelin::launcher
