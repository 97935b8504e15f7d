// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaleFactor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "MainWindowSize.h"

namespace tarvelin::launcher {

namespace {
constexpr int Steps = 20;  // factors go in steps of 1 / Steps
}

double FittingScale(int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    namespace L = MainLayout;
    frameWidth = std::max(frameWidth, L::OuterWidth - L::ClientWidth);
    frameHeight = std::max(frameHeight, L::OuterHeight - L::ClientHeight);
    const double across = double(availableWidth - frameWidth) / L::ClientWidth;
    const double down = double(availableHeight - frameHeight) / L::ClientHeight;
    // The small allowance keeps an exact fit (1271 x 732 at factor 1) from rounding down a step.
    const double fits = std::floor(std::min(across, down) * Steps + 1e-9) / Steps;
    return std::clamp(fits, SmallestScale, LargestScale);
}

std::optional<double> ParseScale(std::string_view text) {
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    const bool percent = !number.empty() && number.back() == '%';
    if (percent) number.pop_back();
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (percent) value /= 100;
    if (!(value >= SmallestScale && value <= LargestScale)) return std::nullopt;
    return value;
}

std::optional<double> FixedScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting) {
    return fromEnvironment ? fromEnvironment : fromSetting;
}

double ChooseScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting, int availableWidth,
                   int availableHeight, int frameWidth, int frameHeight) {
    if (const auto fixed = FixedScale(fromEnvironment, fromSetting)) return *fixed;
    return FittingScale(availableWidth, availableHeight, frameWidth, frameHeight);
}

bool FitsIn(double scale, int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    namespace L = MainLayout;
    // Rounded as the game's windows round their design pixels.
    const auto px = [scale](int designPixels) { return static_cast<int>(std::lround(designPixels * scale)); };
    return px(L::ClientWidth) + std::max(frameWidth, L::OuterWidth - L::ClientWidth) <= availableWidth &&
           px(L::ClientHeight) + std::max(frameHeight, L::OuterHeight - L::ClientHeight) <= availableHeight;
}

std::string TooLargeWarning(bool fixed, bool fits, double scale) {
    if (!fixed || fits) return {};
    return "в масштабе " + std::to_string(std::lround(scale * 100)) + "% окно игры не поместится на этом экране";
}

}  // namespace tarvelin::launcher
