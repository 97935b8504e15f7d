// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication. Listing the tests needs no application, so
// ctest can list them without any display.
#include <gtest/gtest.h>

#include <QApplication>

#include "Application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    tarvelin::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
