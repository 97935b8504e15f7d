// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>

namespace tarvelin {

namespace Fonts {

namespace {
const QString SansFace = QStringLiteral("MS Sans Serif");
const QString ComicFace = QStringLiteral("Comic Sans MS");

QFont Make(const QString& face, int pixelHeight) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    return font;
}
}  // namespace

void Install() {
    QFont::insertSubstitutions(SansFace, QStringList() << "DejaVu Sans" << "Liberation Sans");
    // The question's face must read well to young pupils. Comic Neue has no Cyrillic letters (a
    // Russian question would mix two faces), and Comfortaa draws т, п, и, д in their handwritten
    // forms, which read as m, n, u, g. PT Sans, made for the languages of Russia, has the printed
    // forms and letters as large as Andika's at the same height; Andika's line spacing (1.6 times
    // the height) would leave room for six lines on the card where the game's questions are
    // written for seven, PT Sans leaves eight.
    QFont::insertSubstitutions(ComicFace, QStringList() << "PT Sans" << "DejaVu Sans");
}

QFont Sans(int pixelHeight) { return Make(SansFace, pixelHeight); }
QFont Comic(int pixelHeight) { return Make(ComicFace, pixelHeight); }

}  // namespace Fonts

}  // namespace tarvelin
