#pragma once
#include "Form.h"

class Program;

// The question window: a white card with the question and two 30-second countdowns.
class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(Program& program);

private:
    Program& program_;
};
