// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QRect>

// What every layout is written in: boxes in pixels at 96 dots per inch (left, top within the
// parent, width, height) and colours as 0xRRGGBB, with the one reading of each that Qt takes.

namespace tarvelin {

struct Box {
    int left, top, width, height;
};

using Rgb = unsigned;

inline QRect ToRect(const Box& box) { return QRect(box.left, box.top, box.width, box.height); }

inline QColor ToColour(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace tarvelin
