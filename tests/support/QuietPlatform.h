// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// While it lives, the offscreen platform's notes that it cannot raise a window, shape it or set
// its opacity are dropped; a long run shows windows thousands of times. Other messages pass.
class QuietPlatform {
public:
    QuietPlatform();
    ~QuietPlatform();
    QuietPlatform(const QuietPlatform&) = delete;
    QuietPlatform& operator=(const QuietPlatform&) = delete;
};
