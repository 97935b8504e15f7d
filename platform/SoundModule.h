// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "CountdownEnd.h"

namespace tarvelin {

// What the sound module gives the program: a player of the program's beeps. The module holds all
// that touches Qt Multimedia and the sound server and is loaded when the first countdown begins,
// so that a game that never shows a question maps none of the sound system's libraries. All here
// is inline: the module needs nothing of the program's own code.
//
// Every call may block for as long as the sound server takes to answer (one that accepts a
// connection and never answers holds the caller for 30 s inside Qt): the program makes, calls and
// destroys the player on a thread of its own, never on the interface thread.
class BeepPlayer {
public:
    virtual ~BeepPlayer() = default;
    // Starts the beep on the desktop's default output and returns while it plays on. Once the
    // sound has started, asks stillWanted once: where that answers false (the program has rung
    // the bell in its place meanwhile), the sound stops at once. Returns why no beep could be
    // started, or nothing when it plays.
    virtual std::string Play(CountdownEnd which, const std::function<bool()>& stillWanted) = 0;
    // Why a beep could not be played now, or nothing when it could; plays nothing.
    virtual std::string Check() = 0;
};

// The one function that the module exports, under the name below; it never returns null.
using MakeBeepPlayer = BeepPlayer* (*)();
inline constexpr char MakeBeepPlayerSymbol[] = "tarvelin_MakeBeepPlayer";

// The module's file name without the system's prefix and suffix; it lies beside the program in
// the build folder, and in the installed module folder once installed.
inline constexpr char SoundModuleName[] = "tarvelin-sound";

}  // namespace tarvelin
