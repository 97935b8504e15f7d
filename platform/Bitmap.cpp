// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "BitmapHeader.h"
#include "GameError.h"

namespace tarvelin {

namespace {

// Larger files are no pictures for a button; refusing them keeps a stray file from filling memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

[[noreturn]] void ThrowNotValid() { throw GameError("Bitmap image is not valid"); }

[[noreturn]] void ThrowCannotOpen(const QString& fullPath, int error) {
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    throw GameError(QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath, reason).toStdString());
}

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

QByteArray ReadWholeFile(const QString& fullPath) {
    // Non-blocking, so that a pipe in place of the picture cannot hang the program.
    FileDescriptor file{::open(QFile::encodeName(fullPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) ThrowCannotOpen(fullPath, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) ThrowCannotOpen(fullPath, errno);
    if (S_ISDIR(info.st_mode)) ThrowCannotOpen(fullPath, EISDIR);
    if (!S_ISREG(info.st_mode) || info.st_size > MaxFileSize) ThrowNotValid();

    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowCannotOpen(fullPath, errno);
        if (got == 0) break;  // the file shrank while it was read
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// Palette entries that a picture's indices can name but its palette does not hold show black,
// the same at every load, rather than whatever the decoder would leave there.
constexpr QRgb MissingPaletteColour = 0xFF000000;

void CompletePalette(QImage& image) {
    if (image.depth() > 8) return;
    const int held = image.colorCount();
    image.setColorCount(1 << image.depth());
    for (int index = held; index < image.colorCount(); ++index) image.setColor(index, MissingPaletteColour);
}

// Scales a channel of `bits` bits, which Qt's reader leaves in the top bits of its byte, to the
// full 0..255 range, so that the brightest value is white (255) and not 248.
std::array<uchar, 256> ChannelScale(int bits) {
    std::array<uchar, 256> scale{};
    // A mask may be up to 32 bits wide; a channel of a byte or more needs no scaling.
    const int top = bits >= 8 ? 255 : (1 << bits) - 1;
    for (int value = 0; value < 256; ++value)
        scale[value] = static_cast<uchar>(bits >= 8 ? value : ((value >> (8 - bits)) * 255 + top / 2) / top);
    return scale;
}

// Pixels of fewer than 8 bits a channel (16-bit pictures above all) come out of Qt's reader
// shifted but not scaled: scale each channel to the full range.
void ExpandChannels(QImage& image, const BitmapLayout& layout) {
    std::array<std::array<uchar, 256>, 3> scales;
    bool needed = false;
    for (std::size_t c = 0; c < 3; ++c) {
        const std::uint32_t mask = layout.masks[c];
        const int bits = mask == 0 ? 8 : std::bit_width(mask >> std::countr_zero(mask));
        needed = needed || bits < 8;
        scales[c] = ChannelScale(bits);
    }
    if (!needed) return;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(scales[0][qRed(row[x])], scales[1][qGreen(row[x])], scales[2][qBlue(row[x])], qAlpha(row[x]));
    }
}

QImage Decode(const QByteArray& bytes, const BitmapLayout& layout) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The reader reports the stored height, negative for a picture stored top-down.
    const QSize stated = reader.size();
    if (QSize(stated.width(), std::abs(stated.height())) != QSize(layout.width, layout.height)) ThrowNotValid();

    // The reader decodes into an image of the right size and format that it is handed, and it
    // writes no pixel that the file skips. Starting from all zeros makes those pixels colour 0.
    QImage image(QSize(layout.width, layout.height), reader.imageFormat());
    if (image.isNull()) ThrowNotValid();
    if (layout.colours > 0) image.setColorCount(layout.colours);
    image.fill(0);
    const uchar* const prepared = image.constBits();
    if (!reader.read(&image) || image.isNull() || image.size() != QSize(layout.width, layout.height)) ThrowNotValid();
    // Should the reader ever allocate afresh, skipped pixels would hold whatever memory held.
    if (layout.runLength && image.constBits() != prepared) ThrowNotValid();

    CompletePalette(image);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    ExpandChannels(image, layout);
    return image;
}

}  // namespace

QImage LoadBitmapFile(const QString& relativePath) {
    const QString fullPath = QFileInfo(relativePath).absoluteFilePath();
    const QByteArray bytes = ReadWholeFile(fullPath);
    const std::optional<BitmapLayout> layout =
        CheckBitmap(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    if (!layout) ThrowNotValid();
    return Decode(bytes, *layout);
}

}  // namespace tarvelin
