// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module is loaded when the first countdown begins or at the first beep, and not
// before, so that a game that never beeps maps none of the sound system's libraries; without the
// module every beep rings the bell.
// This test links nothing of Qt Multimedia itself.
#include <gtest/gtest.h>
#include <link.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "Beeper.h"

using namespace tarvelin;

namespace {

bool Mapped(const char* fileNamePart) {
    const char* part = fileNamePart;
    auto visit = [](dl_phdr_info* info, std::size_t, void* data) {
        return std::strstr(info->dlpi_name, static_cast<const char*>(data)) != nullptr ? 1 : 0;
    };
    return dl_iterate_phdr(visit, const_cast<char*>(part)) != 0;
}

const QString Module = QStringLiteral(TARVELIN_SOUND_MODULE);

// Runs first in this program: nothing before it may have loaded the module.
TEST(SoundModule, IsLoadedAtTheFirstBeepAndNotBefore) {
    ASSERT_FALSE(Mapped("libQt6Multimedia")) << "this test must not link the sound system";
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, {Module});
    EXPECT_FALSE(Mapped("tarvelin-sound"));
    EXPECT_FALSE(Mapped("libQt6Multimedia"));
    beeper.Beep(CountdownEnd::First);
    // The sound thread loads it.
    EXPECT_TRUE(QTest::qWaitFor([] { return Mapped("tarvelin-sound"); }, 5000));
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
    EXPECT_LE(rings, 1) << "at most the one beep rings the bell in its place";
}

// The question card prepares the sound as its countdown begins, 30 s before the first beep.
TEST(SoundModule, IsLoadedInTheBackgroundWhenACountdownBegins) {
    if (Mapped("tarvelin-sound")) GTEST_SKIP() << "loaded already by an earlier test of this run";
    SystemBeeper beeper([] {}, {Module});
    beeper.Prepare();
    EXPECT_TRUE(QTest::qWaitFor([] { return Mapped("tarvelin-sound"); }, 5000));
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
}

TEST(SoundModule, WithoutTheModuleEveryBeepRingsTheBell) {
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, {QStringLiteral("/nonexistent/tarvelin-sound")});
    for (int beep = 1; beep <= 3; ++beep) {
        beeper.Beep(CountdownEnd::Second);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rings == beep; }, 5000)) << "beep " << beep;
    }
}

TEST(SoundModule, IsLookedForBesideTheProgramThenInTheInstalledModuleFolder) {
    const QStringList places = SoundModulePlaces(QStringLiteral("/opt/game/bin"));
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0], QStringLiteral("/opt/game/bin/tarvelin-sound"));
    EXPECT_TRUE(places[1].startsWith(QStringLiteral("/opt/game/bin/../"))) << places[1].toStdString();
    EXPECT_TRUE(places[1].endsWith(QStringLiteral("/tarvelin/tarvelin-sound"))) << places[1].toStdString();
}

// An installed program has no module beside it: the beeper finds it in the module folder.
TEST(SoundModule, AnInstalledProgramLoadsTheModuleFromItsModuleFolder) {
    QTemporaryDir installed;
    ASSERT_TRUE(installed.isValid());
    const QString program = installed.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QStringList places = SoundModulePlaces(program);
    const QString folder = QFileInfo(places[1]).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/") + QFileInfo(Module).fileName();
    ASSERT_TRUE(QFile::copy(Module, copy));
    // The module from the build folder may be loaded already; the copy is known by its folder.
    const std::string copied = (installed.path() + QStringLiteral("/")).toStdString();
    ASSERT_FALSE(Mapped(copied.c_str()));
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, places);
    beeper.Beep(CountdownEnd::First);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Mapped(copied.c_str()); }, 5000));
    EXPECT_LE(rings, 1);
}

}  // namespace
