#include "Ura.h"

#include "Fonts.h"
#include "Program.h"

TForm2::TForm2(Program& program) : Form(program.activation, QStringLiteral("Form2")), program_(program) {
    UseNoFrame();
    setFixedSize(616, 115);
    PlaceAt({330, 280});
    setFont(Fonts::Sans(11));
}
