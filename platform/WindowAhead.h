// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tarvelin {

// Makes a hidden top-level window's native window and the memory its picture is drawn into, so
// that its first showing waits for neither: at a large scale a card's picture is megabytes,
// which the system hands over page by page as it is first written. Nothing is shown.
void MakeWindowAhead(QWidget& window);

// Paints the control once into a picture of its own that nobody sees: its first real paint then
// finds its fonts loaded and its glyphs drawn.
void PaintOnceAhead(QWidget& control);

// Waits until the window system has read everything sent from the window's picture memory, which
// the window's next paint would otherwise wait for first: call while the window is hidden, when
// the wait is short, not while a window manager is putting the window up and holding the display.
void FinishReadingAhead(QWidget& window);

}  // namespace tarvelin
