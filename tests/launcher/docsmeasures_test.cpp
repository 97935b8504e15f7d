// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide and the sample's README tell the teacher of the question card's room agrees with
// the card, measured on the game's own label and font.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "CraftedFolder.h"
#include "GameMeasures.h"
#include "QuestionLines.h"

namespace tarvelin::launcher {
namespace {

QString Utf8File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many characters of real questions the card shows: the sample's 25, one after the other.
int CardHolds() {
    const QList<QByteArray> lines = CraftedFolder::SampleLines();
    QStringDecoder decode("windows-1251");
    QStringList questions;
    for (int theme = 1; theme <= ThemeCount; ++theme)
        for (int level = 1; level <= LevelCount; ++level) questions << decode(lines[QuestionLine(theme, level) - 1]);
    const auto over = QuestionOverrun(questions.join(u' '));
    return over ? over->fittingChars : 0;
}

TEST(DocsAgreeWithTheCard, TheCharactersACardHoldsAreStatedAsItHoldsThem) {
    const int holds = CardHolds();
    ASSERT_GT(holds, 0) << "25 questions in a row must overrun the card";
    const QString sample = QStringLiteral(TARVELIN_SAMPLE_DIR);
    const struct {
        QString file;
        QString statement;  // the number in parentheses
    } statements[] = {
        {sample + QStringLiteral("/../docs/guide.md"), QStringLiteral("На карточку входит около (\\d+) знаков")},
        {sample + QStringLiteral("/que/README"), QStringLiteral("на карточку входит около (\\d+) знаков")},
        {sample + QStringLiteral("/que/README"), QStringLiteral("the card holds about (\\d+) characters")},
    };
    for (const auto& s : statements) {
        const QRegularExpressionMatch match = QRegularExpression(s.statement).match(Utf8File(s.file));
        ASSERT_TRUE(match.hasMatch()) << s.file.toStdString() << " no longer says «" << s.statement.toStdString() << "»";
        const int stated = match.captured(1).toInt();
        // "about": within a tenth of what the card holds of the sample's own questions.
        EXPECT_NEAR(stated, holds, holds / 10) << s.file.toStdString() << " says " << stated << ", the card holds "
                                               << holds;
    }
}

}  // namespace
}  // namespace tarvelin::launcher
