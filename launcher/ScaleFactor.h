// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tarvelin::launcher {

// The game's windows are scaled by one factor: at 1 they are the design's pixels.
constexpr double SmallestScale = 0.75;
constexpr double LargestScale = 3.0;

// The largest factor, in steps of 0.05, at which the main window with its frame (1271 x 732 at
// factor 1) fits into an available area of the given size in device pixels; kept between
// SmallestScale and LargestScale. The frame is the desktop's and does not scale: its width and
// height all round, where the desktop is known to draw a larger one than the design's 16 x 39.
double FittingScale(int availableWidth, int availableHeight, int frameWidth = 0, int frameHeight = 0);

// A factor the user fixed ("1.5", "1,5", "150%"), or nothing for "auto", an empty text, or
// anything that is no factor between SmallestScale and LargestScale.
std::optional<double> ParseScale(std::string_view text);

// The first factor fixed by the user: the environment's, then the launcher's setting; nothing when
// both leave it to the screen.
std::optional<double> FixedScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting);

// The factor for the game: the one fixed by the user, else the one that fits.
double ChooseScale(std::optional<double> fromEnvironment, std::optional<double> fromSetting, int availableWidth,
                   int availableHeight, int frameWidth = 0, int frameHeight = 0);

// Whether the framed main window at that factor fits an available area of the given size in
// device pixels, with the desktop's frame where known (else the design's).
bool FitsIn(double scale, int availableWidth, int availableHeight, int frameWidth = 0, int frameHeight = 0);

// What the teacher is told when the factor they fixed makes the main window larger than the
// screen ("" when it fits or the factor was not fixed): the game starts all the same.
std::string TooLargeWarning(bool fixed, bool fits, double scale);

// Whether the game goes full screen to be seen whole: where the factor is left to the screen and
// the framed main window does not fit the area even at SmallestScale (an old 800 x 600
// projector). Full screen, the game scales to the whole screen, below SmallestScale if need be.
bool FullScreenToFit(bool fixed, int availableWidth, int availableHeight, int frameWidth = 0, int frameHeight = 0);

// Why the game goes full screen then, for the teacher; and that with what is done about it.
std::string FullScreenToFitReason();
std::string FullScreenToFitWarning();

// The sizes the launcher's own windows open at, in the desktop's units at factor 1.
constexpr int LauncherWindowWidth = 860, LauncherWindowHeight = 540;
constexpr int EditorWindowWidth = 1010, EditorWindowHeight = 730;

// The size, in the desktop's units, that a launcher window of the design size opens at with
// `factor` device pixels a unit, on an available area in device pixels: the design's, less what
// would not fit there with the desktop's frame (the design's allowance: the frame is not known
// before the window is shown). Its layout may still keep it larger.
struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize OpeningSize(WindowSize design, double factor, int availableWidth, int availableHeight);

// The factor of the launcher's own windows on an available area of the given size in device
// pixels: the desktop's, as long as each of its windows with the desktop's frame fits there at it;
// else the largest factor, in steps of 0.05, at which it does. Never below 1 (widgets drawn below
// factor 1 come out wrong), unless the desktop's own factor is below 1; never above the desktop's.
// The game's factor is another matter: it keeps the one chosen for it.
double OwnWindowsScale(double desktop, int availableWidth, int availableHeight, int frameWidth = 0, int frameHeight = 0);

}  // namespace tarvelin::launcher
