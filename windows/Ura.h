#pragma once
#include "Form.h"

class Program;

// The prize banner: three seconds of "УРА! ПРИЗОВОЙ ВОПРОС!", then the prize question.
class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(Program& program);

private:
    Program& program_;
};
