// SPDX-License-Identifier: GPL-3.0-or-later
// fitting_scale WIDTH HEIGHT: prints the factor the launcher chooses for a screen whose area free
// of panels is that large, so that the screen checks start the game as the launcher would.
#include <cstdio>
#include <cstdlib>

#include "ScaleFactor.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fitting_scale WIDTH HEIGHT\n", stderr);
        return 2;
    }
    std::printf("%g\n", tarvelin::launcher::FittingScale(std::atoi(argv[1]), std::atoi(argv[2])));
    return 0;
}
