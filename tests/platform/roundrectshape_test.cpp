// SPDX-License-Identifier: GPL-3.0-or-later
// The card shape: its area is exactly the pixels it paints, every time it is worked out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "RoundRectShape.h"

using namespace tarvelin;

namespace {

struct Case {
    QSize size;
    int corner, outline;
};

TEST(RoundRectShape, ItsAreaIsExactlyThePixelsItPaintsEveryTime) {
    const Case cases[] = {{{393, 465}, 98, 1}, {{295, 349}, 74, 1}, {{590, 698}, 147, 2}, {{1179, 1395}, 294, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        QWidget parent;
        RoundRectShape shape(&parent, QStringLiteral("Shape"), QRect(QPoint(0, 0), c.size), c.corner, c.outline);
        // What the shape paints over a background of a colour it never uses.
        QImage painted(c.size, QImage::Format_RGB32);
        painted.fill(Qt::red);
        shape.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        QRegion expected;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != QColor(Qt::red).rgb()) expected += QRect(x, y, 1, 1);
        ASSERT_EQ(expected.boundingRect(), QRect(QPoint(0, 0), c.size)) << "the outline reaches every edge";
        // Worked out again and again, the area never loses a pixel (a one-bit bitmap painted the
        // same way now and then dropped some of its bottom row).
        for (int round = 0; round < 60; ++round) ASSERT_EQ(shape.Area(), expected) << "round " << round;
    }
}

}  // namespace
