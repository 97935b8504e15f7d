#include "UgameEnd.h"

#include "Fonts.h"
#include "Program.h"

Tfgend::Tfgend(Program& program) : Form(program.activation, QStringLiteral("fgend")), program_(program) {
    UseNoFrame();
    setFixedSize(497, 175);
    CentreWhenFirstShown(size());
    setFont(Fonts::Sans(11));
}
