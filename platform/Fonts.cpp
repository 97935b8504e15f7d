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
    // Comic Neue has no Cyrillic letters: a Russian question would mix two faces. Comfortaa is as
    // friendly and has them.
    QFont::insertSubstitutions(ComicFace, QStringList() << "Comfortaa" << "Comic Neue" << "DejaVu Sans");
}

QFont Sans(int pixelHeight) { return Make(SansFace, pixelHeight); }
QFont Comic(int pixelHeight) { return Make(ComicFace, pixelHeight); }

}  // namespace Fonts

}  // namespace tarvelin
