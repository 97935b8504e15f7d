#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvelin {

// How many screen pixels the program's windows give one pixel of their design: at 1 they are the
// design's pixels. Everything is laid out, drawn and read at the screen's own pixels; Qt itself
// runs unscaled, because below a factor of 1 its painter stays at 1 while the window system
// shrinks the windows, and everything drawn goes to the wrong place or is cut away.
class Scale {
public:
    static constexpr double Smallest = 0.5, Largest = 4.0;

    // A factor outside Smallest..Largest, or no number, is taken as 1.
    explicit Scale(double factor = 1.0);

    double Factor() const { return factor_; }

    // A position or length of the design, in screen pixels.
    int Px(double designPixels) const;
    QPoint Point(QPoint design) const;
    QSize Size(QSize design) const;
    // A box scaled at its edges, so boxes that touch or overlap by a pixel in the design still do.
    QRect Rect(const QRect& design) const;
    // The width of a drawn line: never thinner than one screen pixel.
    int Line(int designWidth) const;
    // A picture of the design's size, scaled smoothly to the screen's; unchanged at factor 1.
    QImage Picture(const QImage& design) const;

private:
    double factor_;
};

// The factor the program is started with, from the environment variable QT_SCALE_FACTOR ("1.5"),
// 1 without it. Must run before the application object is made: it takes that variable and Qt's
// own scaling by the screen out of the environment, so that the program alone applies the factor.
Scale TakeScaleFromEnvironment();

}  // namespace tarvelin
