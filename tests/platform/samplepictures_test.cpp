// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the sample game folder: they load, fit their buttons with the frame still
// showing, and lose only their surroundings to the transparent colour.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <vector>

#include "Bitmap.h"

using namespace tarvelin;

namespace {

// Marks every pixel of the key colour that can be reached from the picture's border through
// pixels of that colour.
std::vector<bool> KeyReachableFromBorder(const QImage& picture, QRgb key) {
    const int w = picture.width(), h = picture.height();
    std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
    std::vector<QPoint> pending;
    for (int x = 0; x < w; ++x) pending.insert(pending.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y) pending.insert(pending.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
        const auto index = static_cast<std::size_t>(p.y() * w + p.x());
        if (reached[index] || picture.pixel(p) != key) continue;
        reached[index] = true;
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) pending.push_back(p + step);
    }
    return reached;
}

TEST(SamplePictures, EachFitsItsButtonAndOnlyItsSurroundingsAreSeeThrough) {
    struct Picture {
        const char* path;
        int buttonSize;
    };
    const std::vector<Picture> pictures = {
        {"im/mimo.bmp", 50}, {"im/kor.bmp", 50},  {"im/priz.bmp", 50}, {"im/1end.bmp", 37},
        {"im/2end.bmp", 37}, {"im/3end.bmp", 37}, {"im/4end.bmp", 37}, {"im/5end.bmp", 37},
    };
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARVELIN_SAMPLE_DIR));
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path);
        const QImage picture = LoadBitmapFile(p.path);
        // Two pixels to spare on every side, so the raised frame is not covered.
        EXPECT_EQ(picture.width(), p.buttonSize - 4);
        EXPECT_EQ(picture.height(), p.buttonSize - 4);

        const QRgb key = picture.pixel(0, picture.height() - 1);
        const std::vector<bool> outside = KeyReachableFromBorder(picture, key);
        int keyPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != key) continue;
                ++keyPixels;
                EXPECT_TRUE(outside[static_cast<std::size_t>(y * picture.width() + x)]) << "key colour inside at " << x << "," << y;
            }
        // The key shows only at the rounded corners: a few pixels, all four corners among them.
        EXPECT_GE(keyPixels, 4);
        EXPECT_LT(keyPixels, picture.width() * 2);
        const int last = picture.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(picture.pixel(corner), key);
    }
    QDir::setCurrent(previous);
}

}  // namespace
