#pragma once
#include "Form.h"

class Program;

// The main window: the board, the themes with their question buttons, the score panel.
class TForma : public Form {
    Q_OBJECT
public:
    explicit TForma(Program& program);

private:
    Program& program_;
};
