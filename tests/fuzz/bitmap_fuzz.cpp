// SPDX-License-Identifier: GPL-3.0-or-later
// A picture loaded onto a cell button as the main window loads it, twice, with the heap holding
// different bytes each time: both loads must give the same pixels on the button and in its
// painting, the size the file declares and never one beyond the loader's limits, or both must
// refuse the file with the program's message and leave the button's picture as it was.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <string>

#include "BitmapHeader.h"
#include "ButtonPictures.h"
#include "GameError.h"
#include "FuzzApplication.h"
#include "HeapPattern.h"
#include "ImageButton.h"
#include "ScratchFolder.h"

namespace {

const std::string PicturePath = "im/kor.bmp";
const QString NotValid = QStringLiteral("Bitmap image is not valid");

[[noreturn]] void Fails(const std::string& what) {
    std::fprintf(stderr, "\npicture loading fails its check: %s\n", what.c_str());
    std::abort();
}

QImage Before() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    return picture;
}

struct Loaded {
    std::optional<QString> error;
    QSize size;       // of the whole picture
    QImage picture;   // as far as the button shows it
    QImage painted;
};

Loaded LoadOnto(tarvelin::ImageButton& button, std::uint8_t heapByte) {
    button.SetPicture(Before());
    Loaded result;
    fuzzsupport::FillHeapWith(heapByte);
    try {
        tarvelin::ButtonPictures pictures;  // of its own, so that the file is decoded each time
        pictures.Load(button, PicturePath);
    } catch (const tarvelin::GameError& error) {
        result.error = QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        Fails(std::string("an error that is not the program's: ") + error.what());
    }
    result.size = button.PictureSize();
    result.picture = button.Picture();
    result.painted = button.grab().toImage();
    fuzzsupport::StopFillingHeap();
    return result;
}

// The first pixel (x, y) where the two differ, as text; empty when they are the same.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return "size or format " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

// Width and height as the file's own header states them; nothing for a file too short to state them.
std::optional<QSize> DeclaredSize(const std::uint8_t* data, std::size_t size) {
    const auto u16 = [data](std::size_t at) { return data[at] | data[at + 1] << 8; };
    const auto s32 = [&](std::size_t at) { return static_cast<std::int32_t>(u16(at) | std::uint32_t(u16(at + 2)) << 16); };
    if (size < 18) return std::nullopt;
    if (s32(14) == 12) return size < 22 ? std::nullopt : std::optional<QSize>(QSize(u16(18), u16(20)));
    if (size < 26) return std::nullopt;
    const std::int64_t height = s32(22);
    return QSize(s32(18), static_cast<int>(height < 0 ? -height : height));
}

void CheckLoaded(const Loaded& picture, const std::uint8_t* data, std::size_t size) {
    const QSize got = picture.size;
    const std::string shown = std::to_string(got.width()) + "x" + std::to_string(got.height());
    using tarvelin::MaxBitmapPixels, tarvelin::MaxBitmapSide;
    if (got.width() < 1 || got.height() < 1 || got.width() > MaxBitmapSide || got.height() > MaxBitmapSide ||
        std::int64_t{got.width()} * got.height() > MaxBitmapPixels)
        Fails("a picture of " + shown + " is beyond the loader's limits");
    const std::optional<QSize> declared = DeclaredSize(data, size);
    if (!declared || *declared != got) Fails("a picture of " + shown + " from a file that does not declare that size");
}

const fuzzsupport::ScratchFolder& GameFolder() {
    static const fuzzsupport::ScratchFolder folder("bitmap-fuzz");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::StartApplication();
    const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
    std::filesystem::create_directory("im");
    fuzzsupport::InstallHeapPattern();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
    {
        std::ofstream file(PicturePath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) std::abort();
    }
    // A cell button of the board, which is where the pictures of shots go.
    static tarvelin::ImageButton button(nullptr, QStringLiteral("sb01"), QRect(0, 0, 50, 50));

    // Bytes 0 and 1: as palette indices they name two colours of any palette (an index past the
    // palette shows black whatever its value), and as direct colours they differ too.
    const Loaded first = LoadOnto(button, 0x00);
    const Loaded second = LoadOnto(button, 0x01);
    if (first.error != second.error) Fails("one load refused the file and the other did not");
    if (first.error) {
        if (*first.error != NotValid) Fails("a refusal with the message \"" + first.error->toStdString() + "\"");
        if (const std::string at = FirstDifference(first.picture, Before()); !at.empty())
            Fails("a refused file changed the button's picture at " + at);
        return 0;
    }
    CheckLoaded(first, data, size);
    if (first.size != second.size) Fails("two loads of the same file give pictures of different sizes");
    if (const std::string at = FirstDifference(first.picture, second.picture); !at.empty())
        Fails("two loads of the same file differ at " + at);
    if (const std::string at = FirstDifference(first.painted, second.painted); !at.empty())
        Fails("the button's painting differs between two loads at " + at);
    return 0;
}
