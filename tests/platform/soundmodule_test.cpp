// The sound module is loaded at the first beep and not before, so that a game that never beeps
// maps none of the sound system's libraries; without the module every beep rings the bell.
// This test links nothing of Qt Multimedia itself.
#include <gtest/gtest.h>
#include <link.h>

#include <QString>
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
    SystemBeeper beeper([&rings] { ++rings; }, Module);
    EXPECT_FALSE(Mapped("tarvelin-sound"));
    EXPECT_FALSE(Mapped("libQt6Multimedia"));
    beeper.Beep();
    EXPECT_TRUE(Mapped("tarvelin-sound"));
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
    EXPECT_LE(rings, 1) << "at most the one beep rings the bell in its place";
}

TEST(SoundModule, WithoutTheModuleEveryBeepRingsTheBell) {
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, QStringLiteral("/nonexistent/tarvelin-sound"));
    for (int beep = 1; beep <= 3; ++beep) {
        beeper.Beep();
        EXPECT_EQ(rings, beep);
    }
}

}  // namespace
