// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Beeper.h"

// Counts beeps in place of sounding them.
struct CountingBeeper : tarvelin::Beeper {
    int count = 0;
    void Beep() override { ++count; }
};
