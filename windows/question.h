#pragma once
#include "Form.h"

class Program;

// The question window: a white card with the question and two 30-second countdowns.
class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(Program& program);

    // The question to show at the next activation; written by the main window before it shows
    // this window (and before the prize banner comes up).
    QString QuestionText;

private:
    Program& program_;
};
