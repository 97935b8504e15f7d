#include "MainWindow.h"

#include "Fonts.h"
#include "Program.h"

namespace {
// A standard sizeable frame takes 8 pixels at each side and 31 for the caption bar.
constexpr QSize OuterSize{1271, 732};
constexpr QSize ClientSize{1255, 693};
}  // namespace

TForma::TForma(Program& program) : Form(program.activation, QStringLiteral("Forma")), program_(program) {
    setWindowTitle(QStringLiteral("Тарвелин"));
    resize(ClientSize);
    CentreWhenFirstShown(OuterSize);
    setFont(Fonts::Sans(11));
}
