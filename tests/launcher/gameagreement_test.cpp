// SPDX-License-Identifier: GPL-3.0-or-later
// The check measures on the game's own labels: what it warns about is what the game's windows
// really show running over, also at the very edge.
#include <gtest/gtest.h>

#include "CraftedFolder.h"
#include "GameMeasures.h"
#include "ImageButton.h"
#include "Label.h"
#include "ProgramWindows.h"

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

}  // namespace
}  // namespace tarvelin::launcher
