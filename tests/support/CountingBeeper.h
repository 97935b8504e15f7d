// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Beeper.h"

// Counts beeps in place of sounding them, keeps which countdown each one ended, and counts the
// times it was told that a countdown began.
struct CountingBeeper : tarvelin::Beeper {
    int count = 0;
    int prepared = 0;
    std::vector<tarvelin::CountdownEnd> ends;
    void Prepare() override { ++prepared; }
    void Beep(tarvelin::CountdownEnd which) override {
        ++count;
        ends.push_back(which);
    }
};
