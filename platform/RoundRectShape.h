// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRegion>
#include <QWidget>

class QPainter;

namespace tarvelin {

// A shape control: a white rectangle with elliptic corners and a black outline of the given
// width in pixels, filling the widget.
class RoundRectShape : public QWidget {
public:
    RoundRectShape(QWidget* parent, const QString& objectName, const QRect& geometry, int cornerSize,
                   int outline = 1);

    // Exactly the pixels that the shape paints (its fill and its outline), in its own
    // coordinates: a window's shape can be cut to it, so that nothing around it is seen.
    QRegion Area() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    int cornerSize_;
    int outline_;
};

}  // namespace tarvelin
