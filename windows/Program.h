// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "ActiveWindow.h"
#include "Scale.h"

namespace tarvelin {

class Beeper;
class TForma;
class TForm1;
class Tfgend;
class TForm2;
class RandomSource;

// The program's four windows, one instance each for the whole run, created hidden in this order
// and then handed what each needs of the others. Only start-up holds this; no window sees it.
class Program {
public:
    enum class Framing { Framed, FullScreen };

    // Every window is laid out at the given scale. Full screen, the main window covers the
    // screen and the others stand where they stand over its layout.
    Program(Beeper& beeper, RandomSource& random, const Scale& scale = Scale(), Framing framing = Framing::Framed);
    ~Program();

    ActiveWindow activation;

    std::unique_ptr<TForma> Forma;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<Tfgend> fgend;
    std::unique_ptr<TForm2> Form2;
};

}  // namespace tarvelin
