// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus opened as the game opens it: on a thread of its own before the application
// object exists. A second connection, opened after it and still before the application object,
// lets the tests tell which came first. Run inside a session bus of the tests' own.
#include <gtest/gtest.h>

#include <QApplication>

#include "SessionBusAheadProbe.h"
#include "SessionBusAhead.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    tarvelin::SessionBusAhead ahead;
    ahead.Wait();
    tarvelin::OpenProbe();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
