// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "BitmapHeader.h"

namespace tarvelin {

// A channel value of `bits` bits (1 to 32) scaled to 0..255, rounded to the nearest: the
// channel's brightest value is 255 whatever its width. 0 bits give 0.
std::uint8_t ScaledChannel(std::uint32_t value, int bits);

// Decodes the pixels of a 16- or 32-bit picture whose layout CheckBitmap has found complete in
// the file's bytes, each channel taken through its mask and scaled to 8 bits. Qt's reader cannot
// be used for these: it leaves a channel narrower than 8 bits short of white and one wider than 8
// bits at 0. ARGB32 when the header states an alpha mask, else RGB32.
QImage DecodeBitFields(const std::uint8_t* data, std::size_t size, const BitmapLayout& layout);

}  // namespace tarvelin
