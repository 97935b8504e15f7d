// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as the desktop shows it: every size of the icon theme is the same picture,
// drawn on a transparent square, and the scalable file draws it too.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cmath>

namespace {

const QString IconDir = QStringLiteral(TARVELIN_ICON_DIR);
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage LoadPng(const QString& path) {
    QImage image(path, "png");
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QImage Png(int size) { return LoadPng(IconDir + QStringLiteral("/tarvelin-%1.png").arg(size)); }

// The mean difference of all channels, alpha included, in units of 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int i = 0; i < a.width() * 4; ++i) sum += std::abs(pa[i] - pb[i]);
    }
    return sum / (a.width() * a.height() * 4.0);
}

TEST(Icon, EachSizeIsItsSquareWithSeeThroughCornersAndAnOpaqueMiddle) {
    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const QImage icon = Png(size);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 8)), 255);
    }
}

TEST(Icon, SmallerSizesAreTheLargestScaledDown) {
    const QImage largest = Png(256);
    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const QImage scaled = largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Drawn afresh at each size, the edges differ a little from a scaled copy; another
        // picture (the icon upside down) differs by about 26.
        EXPECT_LT(MeanDifference(Png(size), scaled), 3.0);
    }
}

TEST(Icon, ScalableFileDrawsTheLargestPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString drawn = dir.filePath(QStringLiteral("svg.png"));
    const int code = QProcess::execute(QStringLiteral(RSVG_CONVERT),
                                       {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                                        QStringLiteral("256"), QStringLiteral("-o"), drawn,
                                        IconDir + QStringLiteral("/tarvelin.svg")});
    ASSERT_EQ(code, 0);
    const QImage svg = LoadPng(drawn);
    ASSERT_EQ(svg.size(), QSize(256, 256));
    EXPECT_LT(MeanDifference(svg, Png(256)), 2.0);
    // Against a blank square the same measure is large, so the bound above means something.
    QImage blank(256, 256, QImage::Format_RGBA8888_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_GT(MeanDifference(svg, blank), 50.0);
}

}  // namespace
