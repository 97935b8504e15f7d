// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Beeper.h"

// Counts beeps in place of sounding them, and keeps which countdown each one ended.
struct CountingBeeper : tarvelin::Beeper {
    int count = 0;
    std::vector<tarvelin::CountdownEnd> ends;
    void Beep(tarvelin::CountdownEnd which) override {
        ++count;
        ends.push_back(which);
    }
};
