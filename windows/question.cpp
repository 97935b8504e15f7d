#include "question.h"

#include "Fonts.h"
#include "Program.h"

TForm1::TForm1(Program& program) : Form(program.activation, QStringLiteral("Form1")), program_(program) {
    UseNoFrame();
    setFixedSize(414, 478);
    CentreWhenFirstShown(size());
    setFont(Fonts::Sans(11));
}
