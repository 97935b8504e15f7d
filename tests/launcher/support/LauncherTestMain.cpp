// Runs the launcher's Qt tests inside one application, with the game's fonts installed as the
// launcher installs them. Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QApplication>

#include "Fonts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    Fonts::Install();
    return RUN_ALL_TESTS();
}
