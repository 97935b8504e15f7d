// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts' tests once more, their stand-ins installed as the game installs them: begun on a
// thread of their own before the application object exists, finished once it does.
#include <gtest/gtest.h>

#include <QApplication>

#include "Fonts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    tarvelin::Fonts::StartInstalling();
    QApplication app(argc, argv);
    tarvelin::Fonts::Install();
    return RUN_ALL_TESTS();
}
