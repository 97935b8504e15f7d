#pragma once
#include "Form.h"

class Program;

// The game-over window: "ИГРА ОКОНЧЕНА", then the winner or a draw, with fades.
class Tfgend : public Form {
    Q_OBJECT
public:
    explicit Tfgend(Program& program);

private:
    Program& program_;
};
