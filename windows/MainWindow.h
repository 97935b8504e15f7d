#pragma once
#include "Form.h"

class Label;
class Program;

// The main window: the board, the themes with their question buttons, the score panel.
class TForma : public Form {
    Q_OBJECT
public:
    explicit TForma(Program& program);

    // The score labels: their captions are the shown scores (" 0 ", " 12 "), read back by the
    // game-over window.
    Label* Red = nullptr;
    Label* Green = nullptr;

private:
    Program& program_;
};
