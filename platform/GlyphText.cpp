// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace tarvelin {

namespace {

constexpr int LaidOutFlags =
    Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

// Qt keeps pictures of glyphs up to this size itself, and draws them as fast.
constexpr int LargestCachedByQt = 64;

bool LaidOutAsDrawText(const QString& text, const QFont& font, int flags) {
    if ((flags & ~LaidOutFlags) != 0 || !(flags & Qt::TextForceLeftToRight)) return false;
    if ((flags & Qt::AlignLeft) && (flags & Qt::AlignHCenter)) return false;
    // drawText draws the decorations over the whole line, has rules of its own for tabs, and
    // draws unsmoothed glyphs where it is asked to.
    if (font.underline() || font.overline() || font.strikeOut()) return false;
    if (font.styleStrategy() & QFont::NoAntialias) return false;
    if (text.isRightToLeft()) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\n')) return false;
    return true;
}

// A face at one size, told apart the same way in every thread (each thread has faces of its own).
struct FaceKey {
    QString family, style;
    qreal pixelSize;
    int weight, slant, hinting;
    bool operator==(const FaceKey&) const = default;
};

FaceKey KeyOf(const QRawFont& face) {
    return {face.familyName(), face.styleName(), face.pixelSize(), face.weight(), int(face.style()),
            int(face.hintingPreference())};
}

// One glyph of one face in one ink.
struct GlyphKey {
    FaceKey face;
    quint32 glyph;
    QRgb ink;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.face.family, key.face.style, key.face.pixelSize, key.face.weight, key.face.slant,
                      key.face.hinting, key.glyph, key.ink);
}

struct GlyphPicture {
    QImage picture;  // none for a blank glyph
    QPoint offset;   // of the picture's corner from the glyph's origin
    bool colour = false;
};

// The glyph's coverage in the ink's colour.
QImage Inked(const QImage& mask, const QColor& ink) {
    QImage inked(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb colour = ink.rgb();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* coverage = mask.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            line[x] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), qRound(coverage[x] * ink.alphaF())));
    }
    return inked;
}

// Kept for the program's life, shared by the threads that draw text; bounded by emptying it
// when full (a game uses one or two faces at one size: a few megabytes at the largest).
class GlyphPictures {
public:
    static constexpr qsizetype MostBytes = 24 * 1024 * 1024;

    GlyphPicture Find(const QRawFont& face, const FaceKey& faceKey, quint32 glyph, const QColor& ink) {
        const GlyphKey key{faceKey, glyph, ink.rgba()};
        {
            QMutexLocker lock(&mutex_);
            const auto found = pictures_.constFind(key);
            if (found != pictures_.constEnd()) return *found;
        }
        GlyphPicture made = Draw(face, glyph, ink);  // outside the lock: the others go on meanwhile
        QMutexLocker lock(&mutex_);
        const qsizetype bytes = made.picture.sizeInBytes() + 64;
        if (bytes_ + bytes > MostBytes) {
            pictures_.clear();
            bytes_ = 0;
        }
        pictures_.insert(key, made);
        bytes_ += bytes;
        return made;
    }

    qsizetype Bytes() {
        QMutexLocker lock(&mutex_);
        return bytes_;
    }

private:
    static GlyphPicture Draw(const QRawFont& face, quint32 glyph, const QColor& ink) {
        GlyphPicture made;
        const QImage mask = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
        if (mask.isNull() || mask.width() == 0 || mask.height() == 0) return made;
        if (mask.format() != QImage::Format_Alpha8) {
            made.colour = true;  // a colour glyph, or one drawn without antialiasing
            return made;
        }
        const QRectF bounds = face.boundingRect(glyph);
        made.offset = QPoint(int(std::floor(bounds.x())), int(std::floor(bounds.y())));
        made.picture = Inked(mask, ink);
        return made;
    }

    QMutex mutex_;
    QHash<GlyphKey, GlyphPicture> pictures_;
    qsizetype bytes_ = 0;
};

GlyphPictures& Pictures() {
    static GlyphPictures pictures;
    return pictures;
}

// The glyphs of one run copied from their pictures; false, with nothing drawn, if the run holds a
// glyph that only drawText draws right.
bool CopyRun(QPainter& painter, const QGlyphRun& run, const QRect& visible, const QColor& ink) {
    const QRawFont face = run.rawFont();
    const FaceKey faceKey = KeyOf(face);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QList<std::pair<QPoint, GlyphPicture>> copies;
    copies.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        GlyphPicture picture = Pictures().Find(face, faceKey, glyphs[i], ink);
        if (picture.colour) return false;
        if (picture.picture.isNull()) continue;
        // On the whole pixel nearest, as Qt puts the glyphs it keeps pictures of.
        const QPoint at = QPoint(int(std::lround(positions[i].x())), int(std::lround(positions[i].y()))) + picture.offset;
        if (QRect(at, picture.picture.size()).intersects(visible)) copies.emplaceBack(at, std::move(picture));
    }
    for (const auto& [at, picture] : copies) painter.drawImage(at, picture.picture);
    return true;
}

}  // namespace

std::optional<QList<QGlyphRun>> LayOutAsDrawText(const QString& text, const QFont& font, const QRect& box, int flags,
                                                 const QPaintDevice* device) {
    if (!LaidOutAsDrawText(text, font, flags)) return std::nullopt;
    const bool wrapped = flags & Qt::TextWordWrap;
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font, const_cast<QPaintDevice*>(device));
    QTextOption option(Qt::AlignLeft);  // each line is placed below, as drawText places it
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrapped ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrapped) option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // Lines go on whole pixels, one leading apart, until one reaches the box's bottom.
    const qreal lineWidth = wrapped ? std::max(0, box.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font, device).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (height >= box.height()) break;
    }
    layout.endLayout();

    QList<QGlyphRun> runs;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal across = flags & Qt::AlignHCenter ? (box.width() - line.horizontalAdvance()) / 2 : 0;
        const QPointF shift(box.x() + across, box.y());
        for (QGlyphRun run : line.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions) position += shift;
            run.setPositions(positions);
            runs.append(run);
        }
    }
    return runs;
}

void DrawPlainText(QPainter& painter, const QRect& box, int flags, const QString& text, const QFont& font,
                   const QColor& ink) {
    painter.save();
    painter.setPen(QPen(ink, 0));
    painter.setFont(font);
    // Pictures are copied pixel for pixel: only where the painter moves by whole pixels.
    const QTransform& moved = painter.transform();
    const bool wholePixels = moved.type() <= QTransform::TxTranslate && moved.dx() == std::floor(moved.dx()) &&
                             moved.dy() == std::floor(moved.dy()) && painter.device()->devicePixelRatio() == 1;
    const bool large = QFontInfo(font).pixelSize() > LargestCachedByQt;
    const auto runs = wholePixels && large ? LayOutAsDrawText(text, font, box, flags, painter.device()) : std::nullopt;
    if (!runs) {
        painter.drawText(box, flags, text);
        painter.restore();
        return;
    }
    painter.setClipRect(box, Qt::IntersectClip);
    const QRect visible = moved.inverted().mapRect(QRect(0, 0, painter.device()->width(), painter.device()->height())) & box;
    for (const QGlyphRun& run : *runs)
        if (!CopyRun(painter, run, visible, ink)) painter.drawGlyphRun(QPointF(), run);
    painter.restore();
}

qsizetype GlyphPicturesBytes() { return Pictures().Bytes(); }

}  // namespace tarvelin
