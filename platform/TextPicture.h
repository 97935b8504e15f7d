// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSemaphore>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <array>

class QPainter;

namespace tarvelin {

// A text drawn once into a picture and then copied at each paint. The text is drawn in bands,
// the first by the caller and the others at the same time on threads of their own: a 4K card's
// question is a picture of 17 MB to fill and ink, which costs about 2 ms on one core.
class TextPicture {
public:
    struct Look {
        QColor ink, ground;
        int flags = 0;  // as QPainter::drawText takes them
        QSize size;
    };

    TextPicture();
    ~TextPicture();

    // Starts drawing the text; returns once the caller's band is drawn.
    void Draw(const QString& text, const QFont& font, const Look& look);
    // Starts drawing the text with every band on the workers and returns at once: the caller
    // goes on with other work meanwhile.
    void DrawAhead(const QString& text, const QFont& font, const Look& look);
    // Whether the picture is of that text at that size (drawn or being drawn).
    bool Holds(const QString& text, QSize size) const { return drawn_ && text == text_ && size == size_; }
    // Copies the picture to the painter's origin, once all its bands are drawn.
    void Paint(QPainter& painter);
    void Forget();

private:
    static constexpr int Bands = 3;
    struct Band {
        int top = 0;
        QImage picture;
    };

    void Start(const QString& text, const QFont& font, const Look& look, int firstOnWorkers);
    void WaitForTheOtherBands();

    QThreadPool others_;
    QSemaphore othersDone_;
    int othersPending_ = 0;
    std::array<Band, Bands> bands_;
    QString text_;
    QSize size_;
    bool drawn_ = false;
};

}  // namespace tarvelin
