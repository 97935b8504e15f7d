// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tarvelin {

namespace {

// The band of the text's box that falls into the picture, drawn as a label draws its text.
void DrawBand(QImage& picture, int top, const QString& text, const QFont& font, const TextPicture::Look& look) {
    picture.fill(look.ground);
    if (text.isEmpty()) return;
    QPainter painter(&picture);
    painter.translate(0, -top);
    painter.setFont(font);
    painter.setPen(QPen(look.ink, 0));
    painter.drawText(QRect(QPoint(0, 0), look.size), look.flags, text);
}

// Fonts are not to be shared between threads: a thread makes its own from the description.
QFont OwnCopy(const QString& description) {
    QFont font;
    font.fromString(description);
    return font;
}

}  // namespace

TextPicture::TextPicture() {
    others_.setMaxThreadCount(Bands);
    others_.setExpiryTimeout(-1);  // the threads stay, with the faces they have loaded
}

TextPicture::~TextPicture() { WaitForTheOtherBands(); }

void TextPicture::Draw(const QString& text, const QFont& font, const Look& look) {
    Start(text, font, look, 1);
    DrawBand(bands_[0].picture, 0, text, font, look);
}

void TextPicture::DrawAhead(const QString& text, const QFont& font, const Look& look) { Start(text, font, look, 0); }

// Shares the text's lines out to the bands and starts the workers on the bands from
// firstOnWorkers on.
void TextPicture::Start(const QString& text, const QFont& font, const Look& look, int firstOnWorkers) {
    WaitForTheOtherBands();
    text_ = text;
    size_ = look.size;
    drawn_ = true;
    // The bands share out the lines the text takes, not the box, most of which is often empty.
    const QRect box(QPoint(0, 0), look.size);
    const QRect inked = text.isEmpty() ? box : QFontMetrics(font).boundingRect(box, look.flags, text) & box;
    const int from = std::clamp(inked.top(), 0, look.size.height());
    const int to = std::clamp(inked.bottom() + 1, from, look.size.height());
    for (int band = 0; band < Bands; ++band) {
        const int top = band == 0 ? 0 : from + (to - from) * band / Bands;
        const int bottom = band == Bands - 1 ? look.size.height() : from + (to - from) * (band + 1) / Bands;
        const QSize size(look.size.width(), std::max(0, bottom - top));
        if (bands_[band].picture.size() != size) bands_[band].picture = QImage(size, QImage::Format_RGB32);
        bands_[band].top = top;
    }
    const QString description = font.toString();
    for (int band = firstOnWorkers; band < Bands; ++band) {
        ++othersPending_;
        others_.start([this, band, text, look, description] {
            const QFont own = OwnCopy(description);
            QFontMetrics(own).height();  // the face's first use in this thread loads it
            DrawBand(bands_[band].picture, bands_[band].top, text, own, look);
            othersDone_.release();
        });
    }
}

void TextPicture::Paint(QPainter& painter) {
    WaitForTheOtherBands();
    for (const Band& band : bands_) painter.drawImage(0, band.top, band.picture);
}

void TextPicture::Forget() {
    WaitForTheOtherBands();
    drawn_ = false;
}

void TextPicture::WaitForTheOtherBands() {
    if (othersPending_ == 0) return;
    othersDone_.acquire(othersPending_);
    othersPending_ = 0;
}

}  // namespace tarvelin
