// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace tarvelin {

// What the sound module gives the program: a player of the program's beep. The module holds all
// that touches Qt Multimedia and is loaded at the first beep, so that a game that never beeps
// maps none of the sound system's libraries. All here is inline: the module needs nothing of the
// program's own code.
class BeepPlayer {
public:
    virtual ~BeepPlayer() = default;
    // Plays the beep, or rings the bell that the player was made with where it cannot.
    virtual void Play() = 0;
};

// The one function that the module exports, under the name below; it never returns null.
using MakeBeepPlayer = BeepPlayer* (*)(std::function<void()> bell);
inline constexpr char MakeBeepPlayerSymbol[] = "tarvelin_MakeBeepPlayer";

// The module's file name without the system's prefix and suffix; it lies beside the program in
// the build folder, and in the installed module folder once installed.
inline constexpr char SoundModuleName[] = "tarvelin-sound";

}  // namespace tarvelin
