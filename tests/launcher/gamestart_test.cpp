// SPDX-License-Identifier: GPL-3.0-or-later
// What the game is started with: the one scale factor for all its windows, and the measures of
// its texts on its own labels; a new game copied from the sample.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "CraftedFolder.h"
#include "FolderCheck.h"
#include "GameMeasures.h"
#include "GameStart.h"
#include "NewGame.h"

namespace tarvelin::launcher {
namespace {

// The base holds rival Qt scaling variables on purpose. Qt multiplies the per-screen factors with
// the global one, so a leftover "2;1" would turn 1.45 into 2.9 on the first screen.
TEST(GameEnvironment, OneFactorDecidesAlone) {
    QProcessEnvironment base;
    base.insert(QStringLiteral("HOME"), QStringLiteral("/home/teacher"));
    base.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
    base.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("2;1"));
    base.insert(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"), QStringLiteral("1"));
    base.insert(QStringLiteral("TARVELIN_FULL_SCREEN"), QStringLiteral("1"));
    const QProcessEnvironment game = GameEnvironment(base, {1.45, false});
    // Replaces the inherited 3 instead of multiplying with it, and is written with a point, the
    // form Qt reads.
    EXPECT_EQ(game.value(QStringLiteral("QT_SCALE_FACTOR")), QStringLiteral("1.45"));
    // Keeps Qt from adding the factor the platform reports for the screen on top of this one.
    EXPECT_EQ(game.value(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING")), QStringLiteral("0"));
    EXPECT_FALSE(game.contains(QStringLiteral("QT_SCREEN_SCALE_FACTORS")));
    EXPECT_FALSE(game.contains(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR")));
    EXPECT_FALSE(game.contains(QStringLiteral("TARVELIN_FULL_SCREEN"))) << "framed, whatever the launcher was given";
    EXPECT_EQ(game.value(QStringLiteral("HOME")), QStringLiteral("/home/teacher"));

    // Full screen, the game takes its factor from the whole screen: no factor is passed.
    const QProcessEnvironment full = GameEnvironment(base, {1.45, true});
    EXPECT_EQ(full.value(QStringLiteral("TARVELIN_FULL_SCREEN")), QStringLiteral("1"));
    // The base has a factor of 3, so it must be taken out, not merely left unset.
    EXPECT_FALSE(full.contains(QStringLiteral("QT_SCALE_FACTOR")));
    EXPECT_EQ(full.value(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING")), QStringLiteral("0"));
}

TEST(GameEnvironment, TheLaunchersOwnVariablesStayBehind) {
    QProcessEnvironment base;
    base.insert(QStringLiteral("HOME"), QStringLiteral("/home/teacher"));
    base.insert(QStringLiteral("TARVELIN_PROGRAMS"), QStringLiteral("/usr/bin"));
    // Both looks are tried because their environments differ in other variables.
    for (const bool fullScreen : {false, true}) {
        const QProcessEnvironment game = GameEnvironment(base, {1.0, fullScreen});
        EXPECT_FALSE(game.contains(QStringLiteral("TARVELIN_PROGRAMS"))) << fullScreen;
        EXPECT_EQ(game.value(QStringLiteral("HOME")), QStringLiteral("/home/teacher")) << fullScreen;
    }
}

TEST(GameFits, TheFramedMainWindowOnTheAvailableArea) {
    // The offscreen screen: 800 x 600.
    EXPECT_NEAR(FullScreenGameScale(), 0.6, 1e-9);  // 800 / 1255 = 0.637, down to a twentieth
    // 1255 * 0.75 + 16 is 957 across, more than the 800 there are.
    EXPECT_FALSE(GameFits(0.75));
    // 753 + 16 = 769 across. Only the size is judged here, so a factor below the 0.75 that
    // GameScale stops at is still answered.
    EXPECT_TRUE(GameFits(0.6));
    EXPECT_FALSE(GameFits(0.65));  // 816 + 16 across
}

TEST(GameScale, TheVariableBeforeTheSettingBeforeTheScreen) {
    // The offscreen screen is 800 x 600: too small for the main window, so the smallest factor.
    qunsetenv("TARVELIN_SCALE");
    // The smallest factor is returned although it does not fit; going full screen instead is a
    // separate question, answered by GameGoesFullScreen.
    EXPECT_DOUBLE_EQ(GameScale(QStringLiteral("auto")), 0.75);
    // A fixed factor is not reduced to fit the screen.
    EXPECT_DOUBLE_EQ(GameScale(QStringLiteral("2")), 2.0);
    qputenv("TARVELIN_SCALE", "125%");
    EXPECT_DOUBLE_EQ(GameScale(QStringLiteral("2")), 1.25);
    qputenv("TARVELIN_SCALE", "huge");  // no factor: as if not set
    EXPECT_DOUBLE_EQ(GameScale(QStringLiteral("2")), 2.0);
    // The variable belongs to the whole process, so one left behind would change the factor in
    // later tests.
    qunsetenv("TARVELIN_SCALE");
}

TEST(GameGoesFullScreen, OnTheOffscreenScreenOnlyWhenTheFactorIsLeftToIt) {
    // 800 x 600: the framed main window needs 957 x 559 at the smallest factor.
    qunsetenv("TARVELIN_SCALE");
    EXPECT_TRUE(GameGoesFullScreen(QStringLiteral("auto")));
    // A setting that cannot be read as a factor counts as "auto".
    EXPECT_TRUE(GameGoesFullScreen(QStringLiteral("no factor")));
    // The same 0.75 that "auto" arrives at, but chosen by hand, so the game stays framed even
    // where it does not fit.
    EXPECT_FALSE(GameGoesFullScreen(QStringLiteral("0.75")));
    qputenv("TARVELIN_SCALE", "2");
    // The variable fixes the factor at 2, and the setting's "auto" no longer counts.
    EXPECT_FALSE(GameGoesFullScreen(QStringLiteral("auto")));
    qunsetenv("TARVELIN_SCALE");
}

TEST(TitleOverrun, TheFittingStartFitsAndOneMoreCharacterDoesNot) {
    EXPECT_FALSE(TitleOverrun(1, QStringLiteral("Природа")));
    // Narrow and very wide letters, so the border falls after different numbers of characters.
    for (const QString& title : {QStringLiteral("Математика"), QStringLiteral("Русский язык"), QStringLiteral("WWWWWWWWWWWW")}) {
        const auto over = TitleOverrun(3, title);
        ASSERT_TRUE(over) << title.toStdString();
        EXPECT_GT(over->pixels, 0);
        EXPECT_EQ(over->place, 171);  // from the title's left edge to the first question button
        // fittingChars is the exact border: that many leading characters give no overrun, one more
        // gives one.
        EXPECT_FALSE(TitleOverrun(3, title.left(over->fittingChars)));
        EXPECT_TRUE(TitleOverrun(3, title.left(over->fittingChars + 1)));
    }
}

TEST(QuestionOverrun, TheFittingStartFitsAndTheSampleQuestionsFit) {
    // The first line is the theme's title; the five after it are its questions.
    for (const QByteArray& line : CraftedFolder::SampleLines().mid(1, 5)) {
        QStringDecoder decode("windows-1251");
        EXPECT_FALSE(QuestionOverrun(decode(line))) << line.toStdString();
    }
    // 28 characters nine times, 252 in all, enough to run over.
    const QString question = QString(QStringLiteral("Сколько будет два плюс два? ")).repeated(9);
    const auto over = QuestionOverrun(question);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->place, 361);
    EXPECT_FALSE(QuestionOverrun(question.left(over->fittingChars)));
    EXPECT_TRUE(QuestionOverrun(question.left(over->fittingChars + 1)));
}

TEST(CopySample, IntoANewOrEmptyFolderOnly) {
    QTemporaryDir temp;
    const QString sample = QStringLiteral(TARVELIN_SAMPLE_DIR);
    const QString fresh = temp.filePath(QStringLiteral("a/b/игра"));
    // An empty string means success; otherwise the result is the message for the teacher. The
    // parents "a" and "b" do not exist yet and have to be made as well.
    EXPECT_EQ(CopySample(sample, fresh), QString());
    // No findings: the copy is complete enough to pass the launcher's own check.
    EXPECT_TRUE(CheckGameFolder(QFile::encodeName(fresh)).empty());
    EXPECT_TRUE(QFile::exists(fresh + QStringLiteral("/que/README")));

    const QString empty = temp.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    EXPECT_EQ(CopySample(sample, empty), QString());
    EXPECT_TRUE(CheckGameFolder(QFile::encodeName(empty)).empty());

    // Depends on the first copy above having filled this folder.
    EXPECT_TRUE(CopySample(sample, fresh).contains(QStringLiteral("не пуста")));  // would overwrite the teacher's work
    // The target is an existing file, not a folder, and the message has to say so.
    EXPECT_TRUE(CopySample(sample, fresh + QStringLiteral("/que/vopros.txt")).contains(QStringLiteral("файл")));
}

}  // namespace
}  // namespace tarvelin::launcher
