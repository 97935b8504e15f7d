// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the windows are laid out and drawn at, and where the program takes it from.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Scale.h"

using namespace tarvelin;

namespace {

TEST(Scale, AtOneEverythingIsTheDesignsOwnPixels) {
    const Scale one;
    EXPECT_EQ(one.Factor(), 1.0);
    EXPECT_EQ(one.Rect(QRect(48, 97, 50, 37)), QRect(48, 97, 50, 37));
    EXPECT_EQ(one.Point({330, 280}), QPoint(330, 280));
    EXPECT_EQ(one.Size({1255, 693}), QSize(1255, 693));
    EXPECT_EQ(one.Line(1), 1);
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.fill(Qt::red);
    picture.setPixelColor(1, 1, Qt::blue);
    EXPECT_EQ(one.Picture(picture), picture) << "not even resampled";
}

TEST(Scale, FactorsOutsideTheUsefulRangeCountAsOne) {
    for (double factor : {0.0, -1.0, 0.49, 4.01, 100.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Scale(factor).Factor(), 1.0) << factor;
    for (double factor : {0.5, 0.75, 3.0, 4.0}) EXPECT_EQ(Scale(factor).Factor(), factor);
}

class ScaleAt : public ::testing::TestWithParam<double> {};

TEST_P(ScaleAt, BoxesScaleAtTheirEdgesSoNeighboursStillTouch) {
    const Scale scale(GetParam());
    // Boxes that touch stay touching, with no gap and no overlap.
    for (int left = 0; left < 200; left += 7) {
        const QRect a = scale.Rect(QRect(left, 0, 7, 7)), b = scale.Rect(QRect(left + 7, 0, 7, 7));
        EXPECT_EQ(a.right() + 1, b.left()) << left;
    }
    // A box's edges are its design edges scaled and rounded: never more than half a pixel off.
    const QRect panel = scale.Rect(QRect(704, 472, 457, 161));
    EXPECT_NEAR(panel.left(), 704 * GetParam(), 0.5);
    EXPECT_NEAR(panel.left() + panel.width(), (704 + 457) * GetParam(), 0.5);
    EXPECT_NEAR(panel.top() + panel.height(), (472 + 161) * GetParam(), 0.5);
    EXPECT_GE(scale.Line(1), 1);
    EXPECT_EQ(scale.Line(1), std::max(1, static_cast<int>(std::lround(GetParam()))));
}

TEST_P(ScaleAt, PicturesAreScaledSmoothly) {
    const Scale scale(GetParam());
    QImage checks(46, 46, QImage::Format_RGB888);
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x) checks.setPixelColor(x, y, (x / 4 + y / 4) % 2 ? Qt::black : Qt::white);
    const QImage shown = scale.Picture(checks);
    EXPECT_EQ(shown.size(), scale.Size({46, 46}));
    if (GetParam() == 1.0) return;
    // Smooth scaling blends the squares' edges: greys appear that the picture never had. A
    // nearest-pixel enlargement would give only black and white.
    int greys = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            if (grey > 40 && grey < 215) ++greys;
        }
    EXPECT_GT(greys, shown.width()) << "the edges are blended";
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleAt, ::testing::Values(0.75, 0.8, 1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) { return std::string("x").append(std::to_string(int(info.param * 100))); });

// Sets or clears environment variables for one test and puts them back afterwards.
class Environment : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
    }
    void Set(const char* name, const char* value) {
        Save(name);
        value ? qputenv(name, value) : qunsetenv(name);
    }

private:
    void Save(const char* name) {
        for (const auto& entry : saved_)
            if (entry.first == name) return;
        saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

TEST_F(Environment, TheFactorComesFromQtScaleFactorWhichTheProgramThenTakesOverFromQt) {
    struct Case {
        const char* text;
        double factor;
    } cases[] = {{"0.8", 0.8}, {"1.5", 1.5}, {"3", 3.0}, {"0.75", 0.75}, {"", 1.0}, {"big", 1.0}, {"9", 1.0}, {nullptr, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(unset)");
        Set("QT_SCALE_FACTOR", c.text);
        Set("QT_ENABLE_HIGHDPI_SCALING", nullptr);
        EXPECT_EQ(TakeScaleFromEnvironment().Factor(), c.factor);
        // Qt must not scale as well: the variable is gone, and so is Qt's scaling by the screen.
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
    }
}

TEST(Scale, FittingIsTheLargestTwentiethAtWhichTheDesignFitsBothWays) {
    const QSize main(1255, 693);
    const struct {
        QSize area;
        double factor;
    } rows[] = {
        {{1024, 768}, 0.80},   // the width decides: 0.816 rounds down to 0.80
        {{1366, 768}, 1.05},   // 1.088 across, 1.108 down
        {{1920, 1080}, 1.50},  // 1.530 across, 1.558 down
        {{1255, 693}, 1.00},   // an exact fit does not round down a step
        {{3840, 1080}, 1.55},  // the height decides
        {{3840, 2160}, 3.05},
        {{200, 100}, Scale::Smallest},
        {{20000, 20000}, Scale::Largest},
    };
    for (const auto& row : rows) {
        const double factor = Scale::Fitting(main, row.area).Factor();
        EXPECT_DOUBLE_EQ(factor, row.factor) << row.area.width() << "x" << row.area.height();
        if (factor > Scale::Smallest) {
            EXPECT_LE(Scale(factor).Px(main.width()), row.area.width());
            EXPECT_LE(Scale(factor).Px(main.height()), row.area.height());
        }
    }
}

}  // namespace
