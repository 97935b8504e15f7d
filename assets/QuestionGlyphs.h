// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QImage>
#include <QList>

namespace tarvelin {

// The picture of a fresh question button of the given level (1 to 5): a 33 x 33, 24-bit cyan
// tile with rounded corners, a one-pixel black outline and the level's digit in black, in the
// given type face (bold, at the size that makes the digit 17 pixels high); white outside the
// corners, so that the button's transparent colour (bottom-left) is white. At another scale the
// same picture is drawn at that many pixels per design pixel (a 50 x 50 tile at 1.5), so that its
// edges stay as sharp as at 1.
QImage QuestionGlyph(int level, const QFont& face, double scale = 1.0);
// The picture of a fresh question button of the given level (1 to 5) as the program carries it,
// built in: what QuestionGlyph draws at scale 1 in the main window's face, taken once from
// questions/question-LEVEL.png, so that start-up loads no bold face and measures no digits.
QImage BuiltInQuestionPicture(int level);
// The pictures of the levels 1 to 5 in this order, the same as QuestionGlyph draws each: the size
// of the digits is searched once for all of them (each size tried loads the face afresh).
QList<QImage> QuestionGlyphs(const QFont& face, double scale = 1.0);

}  // namespace tarvelin
