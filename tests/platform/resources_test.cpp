// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own files under ":/": whichever part of the program reads them first makes them
// readable, the application's set-up (icons) as well as a beeper made without it (beeps).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "Application.h"
#include "Beeper.h"
#include "IconSizes.h"

// Qt's macro must stand outside any namespace.
static void DropResources() { Q_CLEANUP_RESOURCE(assets); }

using namespace tarvelin;

namespace {

const QString Beep = QStringLiteral(":/beep-first.wav");
const QString Icon = QStringLiteral(":/icons/tarvelin-%1.png").arg(WindowIconSize);

TEST(Resources, TheApplicationsSetUpAndABeeperEachMakeThemReadable) {
    DropResources();
    ASSERT_FALSE(QFile::exists(Beep)) << "the test's own start made them readable; dropped again";
    {
        SystemBeeper beeper([] {});
        EXPECT_TRUE(QFile::exists(Beep));
        EXPECT_TRUE(QFile::exists(Icon));
    }
    DropResources();
    ASSERT_FALSE(QFile::exists(Icon));
    IdentifyProgram(*qApp);
    EXPECT_TRUE(QFile::exists(Icon));
    EXPECT_TRUE(QFile::exists(Beep));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

}  // namespace
