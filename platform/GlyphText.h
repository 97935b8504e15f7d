// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;
class QPaintDevice;

namespace tarvelin {

// Plain text in a box, laid out as QPainter::drawText lays it out, with each glyph copied from a
// picture of it drawn once. At a large size Qt draws every glyph from its outline at every paint
// (its own glyph cache stops at 64 pixels): the question's 99-pixel glyphs cost a 4K card about
// 15 ms on one core that way, and about 1 ms as copied pictures.

// The text's glyphs where drawText(box, flags, text) would put them, for the text and flags a
// label's plain text takes: left or centred, top, wrapped or not. Nothing for what this does not
// lay out as drawText does (right to left, tabs, control characters, other flags), so that the
// caller draws it with drawText.
std::optional<QList<QGlyphRun>> LayOutAsDrawText(const QString& text, const QFont& font, const QRect& box, int flags,
                                                 const QPaintDevice* device = nullptr);

// Draws the text as painter.drawText(box, flags, text) would with that font and ink: from glyph
// pictures where it can, by drawText itself otherwise, and at the sizes Qt keeps glyph pictures
// of itself. A glyph of a colour font is drawn as drawText draws it. The pictures' glyphs stand
// on whole pixels, up to half a pixel from where drawText's outlines lie.
void DrawPlainText(QPainter& painter, const QRect& box, int flags, const QString& text, const QFont& font,
                   const QColor& ink);

// What the pictures of drawn glyphs hold now, for the program to keep within bounds.
qsizetype GlyphPicturesBytes();

}  // namespace tarvelin
