// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "BitFields.h"
#include "BitmapHeader.h"
#include "FileName.h"
#include "GameError.h"

namespace tarvelin {

namespace {

// Larger files are no pictures for a button; refusing them keeps a stray file from filling memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

[[noreturn]] void ThrowNotValid() { throw GameError("Bitmap image is not valid"); }

[[noreturn]] void ThrowCannotOpen(const std::string& relativePath, int error) {
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    throw GameError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(ReadableFullPath(relativePath), reason).toStdString());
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

QImage DecodeChecked(const QByteArray& bytes, const BitmapLayout& layout) {
    if (layout.bitCount == 16 || layout.bitCount == 32) {
        QImage image = DecodeBitFields(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size()), layout);
        if (image.isNull()) ThrowNotValid();
        return image;
    }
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
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace

BitmapFile::BitmapFile(const std::string& relativePath) : path_(relativePath) {
    // Non-blocking, so that a pipe in place of the picture cannot hang the program.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) ThrowCannotOpen(path_, errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        ::close(fd_);
        ThrowCannotOpen(path_, error);
    }
    mode_ = info.st_mode;
    version_ = {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
                info.st_ctim.tv_sec * 1'000'000'000LL + info.st_ctim.tv_nsec};
}

BitmapFile::~BitmapFile() { ::close(fd_); }

QImage BitmapFile::Decode() const {
    if (S_ISDIR(mode_)) ThrowCannotOpen(path_, EISDIR);
    if (!S_ISREG(mode_) || version_.size > MaxFileSize) ThrowNotValid();
    QByteArray bytes(static_cast<qsizetype>(version_.size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowCannotOpen(path_, errno);
        if (got == 0) break;  // the file shrank while it was read
        done += got;
    }
    bytes.truncate(done);
    const std::optional<BitmapLayout> layout =
        CheckBitmap(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    if (!layout) ThrowNotValid();
    return DecodeChecked(bytes, *layout);
}

QImage LoadBitmapFile(const std::string& relativePath) { return BitmapFile(relativePath).Decode(); }

}  // namespace tarvelin
