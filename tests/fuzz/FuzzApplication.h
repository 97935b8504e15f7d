// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application a fuzz target on Qt needs, made once in LLVMFuzzerInitialize and kept for the
// whole run (the platform comes from QT_QPA_PLATFORM, offscreen under ctest).
#include <QApplication>

namespace fuzzsupport {

inline void StartApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace fuzzsupport
