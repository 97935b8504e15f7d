#pragma once
#include <QFont>

namespace tarvelin {

// How many characters of a text in the given font can at most be seen at once: as many lines of
// the narrowest character as fill the largest screen. A label is never handed more; the text
// itself stays whole where it is kept.
qsizetype ScreenfulOfCharacters(const QFont& font);

}  // namespace tarvelin
