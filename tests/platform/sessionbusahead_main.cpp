// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus opened as the game opens it, at the start of main before the application object
// exists. Inside a session bus of the tests' own, a second connection, opened after it and still
// before the application object, lets the tests tell which came first; without one, the tests see
// what the program is left with.
#include <gtest/gtest.h>

#include <QApplication>

#include "SessionBusAhead.h"
#include "SessionBusAheadProbe.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    tarvelin::SessionBusAhead ahead;
    ahead.Wait();
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) tarvelin::OpenProbe();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
