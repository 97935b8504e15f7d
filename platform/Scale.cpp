// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scale.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

namespace tarvelin {

// Turns design measures into whole screen pixels by one factor. A factor out of range, or not a
// number, becomes 1 rather than the nearest limit, so Fitting clamps before it constructs.
Scale::Scale(double factor) : factor_(factor >= Smallest && factor <= Largest ? factor : 1.0) {}

Scale Scale::Fitting(QSize design, QSize area) {
    constexpr int Steps = 20;
    if (design.isEmpty()) return Scale();
    // A 1000 by 800 design in 1930 by 1600 gives 1.93 and 2; 1.93 * 20 = 38.6 goes down to 38, so
    // 1.9.
    const double across = double(area.width()) / design.width(), down = double(area.height()) / design.height();
    // The small allowance keeps an exact fit from rounding down a step.
    const double fits = std::floor(std::min(across, down) * Steps + 1e-9) / Steps;
    return Scale(std::clamp(fits, Smallest, Largest));
}

int Scale::Px(double designPixels) const { return static_cast<int>(std::lround(designPixels * factor_)); }

QPoint Scale::Point(QPoint design) const { return {Px(design.x()), Px(design.y())}; }

QSize Scale::Size(QSize design) const { return {Px(design.width()), Px(design.height())}; }

QRect Scale::Rect(const QRect& design) const {
    // Both edges are rounded, not the width, so that neighbours still touch: at 1.5, x 1 and width
    // 1 run from 2 to 3.
    const QPoint topLeft = Point(design.topLeft());
    const QPoint end = Point(design.topLeft() + QPoint(design.width(), design.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

int Scale::Line(int designWidth) const { return std::max(1, Px(designWidth)); }

QImage Scale::Picture(const QImage& design) const {
    if (design.isNull() || factor_ == 1.0) return design;
    const QSize size(std::max(1, Px(design.width())), std::max(1, Px(design.height())));
    return design.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Scale TakeScaleFromEnvironment() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = text.toDouble(&number);
    // Removed so that Qt does not scale a second time; this must run before the application object
    // is made.
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return Scale(number ? factor : 1.0);
}

}  // namespace tarvelin
