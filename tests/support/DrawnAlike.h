// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPointF>
#include <QString>

namespace tarvelin::test {

// Whether two pictures of one size show the same text in the same places, drawn by different
// rasterisers: each pixel of the one lies within the grey range of the other's pixel and its
// eight neighbours, give or take some levels, both ways; they hold as much ink within a percent;
// and the ink's centre lies in the same place within half a pixel. Glyphs half a pixel
// aside, or edges a pixel aside where hinting moves them, pass; the text a pixel aside, another
// glyph, another line break or a missing word does not. Empty when alike, else what differs.
QString DrawnAlike(const QImage& drawn, const QImage& expected);

// The ink of a picture: how much darker than white it is, summed over its pixels.
qint64 Ink(const QImage& picture);
// Where the ink's centre lies.
QPointF InkCentre(const QImage& picture);

}  // namespace tarvelin::test
