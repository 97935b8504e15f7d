// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace tarvelin {

// How many characters of a text in the given font can at most be seen at once: as many lines of
// the narrowest character as fill the largest screen. A label is never handed more; the text
// itself stays whole where it is kept.
qsizetype ScreenfulOfCharacters(const QFont& font);
// Fewer characters than that, found without measuring each one: as many lines of the font's
// widest character. A text no longer than this is seen whole, and needs no exact measure, which
// costs a look-up of a few dozen glyphs for each new font.
qsizetype FewestOnAScreen(const QFont& font);

}  // namespace tarvelin
