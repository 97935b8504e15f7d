// SPDX-License-Identifier: GPL-3.0-or-later
// The one scale factor of the game's windows: as large as lets the main window fit, or fixed by
// the user.
#include <gtest/gtest.h>

#include "ScaleFactor.h"

namespace tarvelin::launcher {
namespace {

TEST(FittingScale, LargestStepThatFitsTheFramedMainWindow) {
    const struct {
        int width, height;  // available area in device pixels
        double factor;
    } cases[] = {
        {1271, 732, 1.0},    // exactly the design
        {1271, 731, 0.95},   // one pixel short: the next step down
        {1280, 800, 1.0},
        {1366, 768 - 40, 0.95},   // a panel takes 40 pixels: 4 too few for factor 1
        {1024, 768 - 30, 0.80},   // a classroom projector
        {1920, 1080 - 30, 1.45},  // the height decides
        {2560, 1440 - 30, 1.95},
        {3840, 2160 - 60, 2.95},
        {7680, 4320, LargestScale},
        {640, 480, SmallestScale},  // too small even for the smallest factor: the smallest
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FittingScale(c.width, c.height), c.factor) << c.width << "x" << c.height;
}

TEST(FittingScale, TheFramedWindowAtTheChosenFactorFitsAndTheNextStepWouldNot) {
    for (int width = 1100; width <= 4000; width += 37)
        for (int height = 700; height <= 2300; height += 41) {
            const double f = FittingScale(width, height);
            if (f == SmallestScale || f == LargestScale) continue;
            const auto outer = [](double factor, int client, int frame) { return client * factor + frame; };
            EXPECT_LE(outer(f, 1255, 16), width + 1e-6);
            EXPECT_LE(outer(f, 693, 39), height + 1e-6);
            const double next = f + 0.05;
            EXPECT_TRUE(outer(next, 1255, 16) > width || outer(next, 693, 39) > height) << width << "x" << height;
        }
}

TEST(FittingScale, ALargerFrameOfTheDesktopIsLeftRoomFor) {
    EXPECT_DOUBLE_EQ(FittingScale(1271, 732, 16, 39), 1.0);
    EXPECT_DOUBLE_EQ(FittingScale(1271, 732, 10, 20), 1.0);   // a thinner frame: the design's still counts
    EXPECT_DOUBLE_EQ(FittingScale(1271, 732, 16, 45), 0.95);  // a taller caption bar
    EXPECT_DOUBLE_EQ(FittingScale(1920, 1050, 16, 39), 1.45);
    EXPECT_DOUBLE_EQ(FittingScale(1920, 1050, 100, 400), 0.90);  // (1050 - 400) / 693, a step down
}

// Left to the screen, the game goes full screen only where its framed main window would not fit
// even at the smallest factor (941 x 520 and the frame); everywhere else it opens framed as before.
TEST(FullScreenToFit, OnlyWhereEvenTheSmallestFactorLeavesTheFramedWindowLarger) {
    const struct {
        bool fixed;
        int width, height;  // available area in device pixels
        int frameWidth, frameHeight;
        bool fullScreen;
    } cases[] = {
        {false, 800, 600, 0, 0, true},          // an old projector: 957 pixels needed across
        {false, 800, 600 - 30, 0, 0, true},     // the same with a panel
        {false, 640, 480, 0, 0, true},
        {false, 957, 559, 0, 0, false},         // exactly the smallest framed window
        {false, 956, 559, 0, 0, true},          // one pixel short across
        {false, 957, 558, 0, 0, true},          // one pixel short down
        {false, 957, 559, 18, 39, true},        // the desktop's frame is wider than the design's
        {false, 1024, 768 - 30, 0, 0, false},   // a classroom projector: framed at 80%
        {false, 1024, 768 - 30, 20, 60, false},
        {false, 1920, 1080, 0, 0, false},
        {true, 800, 600, 0, 0, false},          // a factor the teacher fixed is kept (and warned of)
        {true, 640, 480, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FullScreenToFit(c.fixed, c.width, c.height, c.frameWidth, c.frameHeight), c.fullScreen)
            << c.fixed << " " << c.width << "x" << c.height << " frame " << c.frameWidth << "x" << c.frameHeight;
        // Framed it is exactly where the fitting factor fits.
        if (!c.fixed) {
            EXPECT_EQ(!c.fullScreen, FitsIn(FittingScale(c.width, c.height, c.frameWidth, c.frameHeight), c.width,
                                            c.height, c.frameWidth, c.frameHeight))
                << c.width << "x" << c.height;
        }
    }
}

TEST(FullScreenToFit, TheTeacherIsToldWhy) {
    EXPECT_EQ(FullScreenToFitWarning(),
              "игра откроется во весь экран: её окно не поместилось бы на этом экране и в масштабе 75%");
}

TEST(ParseScale, NumbersPercentagesOrAuto) {
    const struct {
        const char* text;
        std::optional<double> factor;
    } cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"150%", 1.5}, {"2", 2.0}, {"0.75", 0.75}, {"3", 3.0},
        {"auto", std::nullopt}, {"", std::nullopt}, {"0.5", std::nullopt}, {"3.5", std::nullopt},
        {"1.5x", std::nullopt}, {"%", std::nullopt}, {"-1", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseScale(c.text), c.factor) << c.text;
}

TEST(ChooseScale, TheEnvironmentBeforeTheSettingBeforeTheScreen) {
    EXPECT_DOUBLE_EQ(ChooseScale(2.0, 1.25, 1920, 1050), 2.0);
    EXPECT_DOUBLE_EQ(ChooseScale(std::nullopt, 1.25, 1920, 1050), 1.25);
    EXPECT_DOUBLE_EQ(ChooseScale(std::nullopt, std::nullopt, 1920, 1050), 1.45);
    EXPECT_DOUBLE_EQ(ChooseScale(std::nullopt, std::nullopt, 1920, 1050, 16, 60), 1.40);
    EXPECT_DOUBLE_EQ(ChooseScale(std::nullopt, 1.25, 1920, 1050, 16, 60), 1.25);
}

// The launcher's own windows keep the desktop's factor where its largest window (the editor,
// 1010 x 730, with the design's frame) fits; else they take the largest step that fits, not below 1.
TEST(OwnWindowsScale, TheDesktopsFactorUnlessTheWindowsWouldNotFit) {
    const struct {
        double desktop;
        int width, height;  // available area in device pixels
        double factor;
    } cases[] = {
        {1.0, 1024, 768, 1.0},  {1.5, 1024, 768, 1.0},  {2.0, 1024, 768, 1.0},  // never below 1
        {1.0, 1920, 1080, 1.0}, {1.5, 1920, 1080, 1.4}, {2.0, 1920, 1080, 1.4},
        {1.25, 1920, 1080, 1.25},                                                 // fits: kept
        {1.0, 3840, 2160, 1.0}, {1.5, 3840, 2160, 1.5}, {2.0, 3840, 2160, 2.0}, {3.0, 3840, 2160, 2.9},
        {1.75, 3840, 2160, 1.75},                                                 // no step of 0.05
        {2.0, 1920, 1080 - 40, 1.35},                                             // a panel's 40 pixels
        {0.8, 1024, 768, 0.8},                                                    // the desktop's below 1
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OwnWindowsScale(c.desktop, c.width, c.height), c.factor)
            << c.desktop << " on " << c.width << "x" << c.height;
}

TEST(OwnWindowsScale, TheLargestWindowFitsAtTheFactorTakenAndNotAtTheNextStep) {
    for (int width = 1100; width <= 4000; width += 53)
        for (int height = 800; height <= 2300; height += 47)
            for (const double desktop : {1.5, 2.0, 2.5, 3.0}) {
                const double f = OwnWindowsScale(desktop, width, height);
                if (f == 1.0) continue;
                EXPECT_LE(1010 * f + 16, width + 1e-6);
                EXPECT_LE(730 * f + 39, height + 1e-6);
                if (f < desktop) {
                    const double next = f + 0.05;
                    EXPECT_TRUE(1010 * next + 16 > width || 730 * next + 39 > height) << width << "x" << height;
                }
            }
}

// A launcher window opens at its design size where that fits with the design's frame, else as
// large as fits, in the desktop's units.
TEST(OpeningSize, TheDesignsWhereItFitsElseWhatFits) {
    const struct {
        WindowSize design;
        double factor;
        int width, height;  // available area in device pixels
        WindowSize opens;
    } cases[] = {
        {{1010, 730}, 1.0, 1024, 768, {1008, 729}},        // the design's frame allowance, 16 x 39
        {{1010, 730}, 1.0, 1024, 768 - 28, {1008, 701}},   // a panel
        {{1010, 730}, 1.0, 1920, 1080, {1010, 730}},
        {{860, 540}, 1.0, 1024, 768 - 28, {860, 540}},
        {{1010, 730}, 1.4, 1920, 1080, {1010, 730}},       // 1414 x 1022 device pixels
        {{1010, 730}, 2.0, 1920, 1080, {952, 520}},
        {{860, 540}, 1.0, 800, 600, {784, 540}},
    };
    for (const auto& c : cases) {
        const WindowSize opens = OpeningSize(c.design, c.factor, c.width, c.height);
        EXPECT_EQ(opens, c.opens) << c.design.width << "x" << c.design.height << " at " << c.factor << " on " << c.width
                                  << "x" << c.height << ": " << opens.width << "x" << opens.height;
    }
}

}  // namespace
}  // namespace tarvelin::launcher
