// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaleFactor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "MainWindowSize.h"

namespace tarvelin::launcher {

namespace {

namespace L = MainLayout;

constexpr int Steps = 20;  // factors go in steps of 1 / Steps

// The desktop's frame where known, but never less than the design's.
int FrameWidth(int known) { return std::max(known, L::OuterWidth - L::ClientWidth); }
int FrameHeight(int known) { return std::max(known, L::OuterHeight - L::ClientHeight); }

// How many times its design size a window with its frame can be to fit the area.
double Fit(int availableWidth, int availableHeight, int width, int height, int frameWidth, int frameHeight) {
    // The frame is taken off before dividing because it does not scale. For the main window on
    // 1920 x 1080 this gives 1904 / 1255 = 1.517 across and 1041 / 693 = 1.502 down; the smaller
    // one counts, and Step makes it 1.5. An area smaller than the frame gives a negative factor,
    // which the callers raise to their lower bound.
    const double across = double(availableWidth - FrameWidth(frameWidth)) / width;
    const double down = double(availableHeight - FrameHeight(frameHeight)) / height;
    return std::min(across, down);
}

// The largest step up to the factor. The small allowance keeps an exact fit (1271 x 732 at
// factor 1) from rounding down a step.
double Step(double factor) { return std::floor(factor * Steps + 1e-9) / Steps; }

}  // namespace

double FittingScale(int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    const double fits = Fit(availableWidth, availableHeight, L::ClientWidth, L::ClientHeight, frameWidth, frameHeight);
    // Both bounds are whole steps, so clamping stays on the grid. A result of SmallestScale may
    // still not fit; FitsIn tells.
    return std::clamp(Step(fits), SmallestScale, LargestScale);
}

std::optional<double> ParseScale(std::string_view text) {
    std::string number(text);
    // std::from_chars takes only a point as the decimal separator, whatever the locale.
    std::replace(number.begin(), number.end(), ',', '.');
    const bool percent = !number.empty() && number.back() == '%';
    if (percent) number.pop_back();
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // The number must fill the whole text: "1.5x" stops early, "auto" does not parse, and a lone
    // "%" leaves nothing.
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (percent) value /= 100;
    // Written as a negated range so that NaN, which std::from_chars accepts as "nan", is refused
    // too.
    if (!(value >= SmallestScale && value <= LargestScale)) return std::nullopt;
    return value;
}

std::optional<double> FixedScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting) {
    return fromEnvironment ? fromEnvironment : fromSetting;
}

double ChooseScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting, int availableWidth,
                   int availableHeight, int frameWidth, int frameHeight) {
    // A fixed factor is neither stepped nor held to the area, so it can make the window larger
    // than the screen.
    if (const auto fixed = FixedScale(fromEnvironment, fromSetting)) return *fixed;
    return FittingScale(availableWidth, availableHeight, frameWidth, frameHeight);
}

bool FitsIn(double scale, int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    // Rounded as the game's windows round their design pixels.
    const auto px = [scale](int designPixels) { return static_cast<int>(std::lround(designPixels * scale)); };
    return px(L::ClientWidth) + FrameWidth(frameWidth) <= availableWidth &&
           px(L::ClientHeight) + FrameHeight(frameHeight) <= availableHeight;
}

double OwnWindowsScale(double desktop, int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    const double fits = std::min(
        Fit(availableWidth, availableHeight, LauncherWindowWidth, LauncherWindowHeight, frameWidth, frameHeight),
        Fit(availableWidth, availableHeight, EditorWindowWidth, EditorWindowHeight, frameWidth, frameHeight));
    // A desktop factor that fits is returned as it is, even off the grid: 1.33 is not cut to 1.3.
    if (fits + 1e-9 >= desktop) return desktop;
    // With desktop 2, a fit of 1.37 gives 1.35, but a fit of 0.8 gives 1, and the window is then
    // larger than the area.
    return std::max(Step(fits), std::min(desktop, 1.0));
}

std::string TooLargeWarning(bool fixed, bool fits, double scale) {
    if (!fixed || fits) return {};
    return "в масштабе " + std::to_string(std::lround(scale * 100)) + "% окно игры не поместится на этом экране";
}

bool FullScreenToFit(bool fixed, int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    // At 0.75 the framed window is 941 + 16 = 957 by 520 + 39 = 559, so 800 x 600 fails on width
    // alone.
    return !fixed && !FitsIn(SmallestScale, availableWidth, availableHeight, frameWidth, frameHeight);
}

std::string FullScreenToFitReason() {
    return "её окно не поместилось бы на этом экране и в масштабе " + std::to_string(std::lround(SmallestScale * 100)) + "%";
}

std::string FullScreenToFitWarning() { return "игра откроется во весь экран: " + FullScreenToFitReason(); }

WindowSize OpeningSize(WindowSize design, double factor, int availableWidth, int availableHeight) {
    // Rounded down so that the window stays within the area: at factor 1.5 a height of 1080 leaves
    // 1041 / 1.5 = 694 units, and a design height of 730 is cut to that.
    const auto units = [factor](int devicePixels) { return static_cast<int>(std::floor(devicePixels / factor + 1e-9)); };
    return {std::min(design.width, units(availableWidth - FrameWidth(0))),
            std::min(design.height, units(availableHeight - FrameHeight(0)))};
}

}  // namespace tarvelin::launcher
