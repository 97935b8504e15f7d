// SPDX-License-Identifier: GPL-3.0-or-later
// The watch over a window's first showing: asked again while the screen does not show it.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <optional>

#include "ActiveWindow.h"
#include "Form.h"
#include "MappingWatch.h"

using namespace tarvelin;

namespace {

// A display server that shows the window once it has been asked `askedBeforeShown` times more
// (never, with none), or that is not there at all.
struct FakeDisplay {
    std::optional<int> askedBeforeShown;
    bool there = true;
    int looked = 0;
    int asked = 0;

    MappingWatch::Display Display() {
        return {[this](QWidget&) -> std::optional<bool> {
                    ++looked;
                    if (!there) return std::nullopt;
                    return askedBeforeShown && asked >= *askedBeforeShown;
                },
                [this](QWidget&) { ++asked; }};
    }
};

struct Case {
    const char* name;
    std::optional<int> askedBeforeShown;
    bool there;
    bool hidden;
    int looks;  // until the watch ended
    int asked;
};

class MappingWatchCases : public testing::TestWithParam<Case> {};

TEST_P(MappingWatchCases, AsksAgainWhileTheScreenDoesNotShowTheWindow) {
    const Case& c = GetParam();
    QWidget window;
    window.resize(50, 40);
    window.show();
    if (c.hidden) window.hide();
    FakeDisplay display{c.askedBeforeShown, c.there};
    MappingWatch watch(window, display.Display());
    watch.Start();
    int ticks = 0;
    while (watch.Watching() && ticks < 100) {
        watch.Clock.Fire();
        ++ticks;
    }
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(ticks, c.looks);
    EXPECT_EQ(display.asked, c.asked);
    // Only a window that is up is looked at.
    EXPECT_EQ(display.looked, c.hidden ? 0 : c.looks);
}

INSTANTIATE_TEST_SUITE_P(, MappingWatchCases,
                         testing::Values(Case{"ShownAtOnce", 0, true, false, 1, 0},
                                         Case{"ShownOnceAskedAgain", 1, true, false, 2, 1},
                                         Case{"ShownAfterThreeAsks", 3, true, false, 4, 3},
                                         Case{"NeverShownAskedTenTimes", std::nullopt, true, false, 10, 10},
                                         Case{"NoDisplayServer", std::nullopt, false, false, 1, 0},
                                         Case{"HiddenMeanwhile", std::nullopt, true, true, 1, 0}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(MappingWatch, RealTicksAskOnceASecondUntilTheWindowIsShown) {
    QWidget window;
    window.resize(50, 40);
    window.show();
    FakeDisplay display{2, true};
    MappingWatch watch(window, display.Display());
    watch.Start();
    EXPECT_EQ(watch.Clock.Interval(), 1000);
    // Two asks, a third look that sees it: about three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Watching(); }, 10000));
    EXPECT_EQ(display.asked, 2);
    EXPECT_EQ(display.looked, 3);
}

class PlainForm : public Form {
public:
    using Form::Form;
};

TEST(MappingWatch, AFormIsWatchedFromItsFirstShowingOnly) {
    ActiveWindow activation;
    PlainForm main(activation, QStringLiteral("main"));
    main.resize(100, 80);
    EXPECT_FALSE(main.Mapping().Watching());
    main.Show();
    EXPECT_TRUE(main.Mapping().Watching());
    // Offscreen there is no display server to ask: the first look ends the watch.
    main.Mapping().Clock.Fire();
    EXPECT_FALSE(main.Mapping().Watching());
    main.hide();
    main.Show();
    EXPECT_FALSE(main.Mapping().Watching());
}

}  // namespace
