/*
 * Supplies fonts in two faces, sized in pixels so that text does not depend on the screen's
 * resolution in dots per inch. Install names the substitutes Qt tries, in order, where a face is
 * absent.
 */
#include "Fonts.h"

#include <QStringList>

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
    QFont::insertSubstitutions(ComicFace, QStringList() << "Comic Neue" << "DejaVu Sans");
}

QFont Sans(int pixelHeight) { return Make(SansFace, pixelHeight); }
QFont Comic(int pixelHeight) { return Make(ComicFace, pixelHeight); }

}  // namespace Fonts
