// SPDX-License-Identifier: GPL-3.0-or-later
// A picture far larger than a cell in the game folder: every cell it opens shows the middle of it,
// and the program's memory does not grow with the cells opened.
#include <unistd.h>

#include <fstream>

#include "mainwindow_fixture.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

// Resident memory of this process, in bytes.
long long Resident() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

constexpr long long MiB = 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory aside for a while (its quarantine, 256 MiB at most).
constexpr long long Quarantine = 256 * MiB;
#else
constexpr long long Quarantine = 0;
#endif

QByteArray HugeBmp(int side) {
    QImage image(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST_F(MainWindowTest, CellsOpenedOnAHugePictureShowItsMiddleAndDoNotAddToMemory) {
    constexpr int Side = 2048;  // 12 MiB of file, 16 MiB decoded: 32 MiB a cell when each kept its own
    auto folder = FixtureFolder();
    folder->Write(QStringLiteral("im/mimo.bmp"), HugeBmp(Side));
    UseFolder(std::move(folder));
    Start();
    const std::vector<Cell> water = CellsHolding(ckWater);
    ASSERT_GE(water.size(), 40u);

    const long long before = Resident();
    Click(water[0]);
    Click(water[1]);
    const long long afterTwo = Resident();
    for (std::size_t i = 2; i < 40; ++i) Click(water[i]);
    const long long afterMany = Resident();
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();

    for (std::size_t i = 0; i < 40; ++i) {
        const ImageButton* cell = CellButton(water[i]);
        EXPECT_EQ(cell->PictureSize(), QSize(Side, Side));
        EXPECT_LE(cell->Picture().width(), 52);
        // The middle of the picture at the middle of the cell.
        EXPECT_EQ(cell->Picture().pixel(cell->Picture().width() / 2, 0) & 0xFF, 128u);
    }
    EXPECT_LT(afterMany - afterTwo, 8 * MiB) << "38 more cells of the picture";
    EXPECT_LT(afterMany - before, 16 * MiB + Quarantine) << "the picture read and decoded once, then let go";
}

}  // namespace
}  // namespace mainwindow_test
