// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextPicture.h"

#include <QFontMetrics>
#include <QPainter>

#include "GlyphText.h"

namespace tarvelin {

namespace {

// The band of the text's box that falls into the picture, drawn as a label draws its text.
void DrawBand(QImage& picture, int top, const QString& text, const QFont& font, const TextPicture::Look& look) {
    picture.fill(look.ground);
    if (text.isEmpty()) return;
    QPainter painter(&picture);
    painter.translate(0, -top);
    DrawPlainText(painter, QRect(QPoint(0, 0), look.size), look.flags, text, font, look.ink);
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

// Shares the box out to the bands and starts the workers on the bands from firstOnWorkers on.
void TextPicture::Start(const QString& text, const QFont& font, const Look& look, int firstOnWorkers) {
    WaitForTheOtherBands();
    text_ = text;
    size_ = look.size;
    drawn_ = true;
    // The bands share out the box evenly: with the glyphs copied, filling a band costs about as
    // much as its text, and the text's own lines are not laid out here, on the caller's time.
    for (int band = 0; band < Bands; ++band) {
        const int top = look.size.height() * band / Bands;
        const int bottom = look.size.height() * (band + 1) / Bands;
        const QSize size(look.size.width(), bottom - top);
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
