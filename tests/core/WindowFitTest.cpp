// SPDX-License-Identifier: MIT
#include "WindowFit.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

namespace lotto {
namespace {

// The main window at 1x, with its title bar and borders.
constexpr PixelSize kWindow{367, 649};

struct FitCase {
    const char* name;
    PixelSize area;  // the screen's available area, in its own pixels
    double systemScale;
    double expected;
};

using test::PrintTo;

// clang-format off
const FitCase kFitCases[] = {
    // 1080p with a 40 px taskbar at the system's scale.
    {"full_hd_at_1x_unchanged",          {1920, 1080 - 40},  1.0,  1.0},
    {"full_hd_at_1_25x_fits",            {1920, 1080 - 50},  1.25, 1.25},
    {"full_hd_at_1_5x_fits",             {1920, 1080 - 60},  1.5,  1.5},
    {"full_hd_at_1_75x_steps_to_1_5x",   {1920, 1080 - 70},  1.75, 1.5},
    {"full_hd_at_2x_steps_to_1_5x",      {1920, 1080 - 80},  2.0,  1.5},
    {"exactly_as_tall_keeps_the_scale",  {1920, 649 * 1.75}, 1.75, 1.75},
    {"one_pixel_short_steps_down",       {1920, 649 * 1.75 - 1}, 1.75, 1.5},
    {"4k_at_2x_fits",                    {3840, 2160 - 80},  2.0,  2.0},
    // 1366x768 at 1.25: 1.12 would fit; the quarter step below is 1.
    {"laptop_at_1_25x_steps_to_1x",      {1366, 768 - 50},   1.25, 1.0},
    // Too small even at 1x: the window keeps the size the user chose.
    {"too_small_at_1x_unchanged",        {1024, 600 - 40},   1.0,  1.0},
    {"too_small_at_1_5x_stays_at_1x",    {1024, 600 - 60},   1.5,  1.0},
    // A portrait screen narrower than the window at its scale.
    {"narrow_portrait_at_2x",            {700, 2000},        2.0,  1.75},
};
// clang-format on

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, ShowsTheWindowAtTheLargestScaleThatFits)
{
    const FitCase& row = GetParam();
    EXPECT_DOUBLE_EQ(FittingScale(kWindow, row.area, row.systemScale), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFit, testing::ValuesIn(kFitCases), test::CaseName);

struct PlaceCase {
    const char* name;
    PixelRect frame;
    PixelRect expected;
};

// A work area of 1280 x 680 below a 40 px bar at the top, beside a 100 px
// bar on the left.
constexpr PixelRect kArea{100, 40, 1280, 680};

// clang-format off
const PlaceCase kPlaceCases[] = {
    {"inside_stays",                {352, 121, 365, 500},  {352, 121, 365, 500}},
    {"filling_the_area_stays",      {100, 40, 1280, 680},  {100, 40, 1280, 680}},
    {"below_the_bottom_moves_up",   {352, 300, 365, 500},  {352, 220, 365, 500}},
    {"past_the_right_moves_left",   {1200, 121, 365, 500}, {1015, 121, 365, 500}},
    {"above_and_left_move_in",      {0, 0, 365, 500},      {100, 40, 365, 500}},
    {"past_both_corners_moves_in",  {1300, 600, 365, 500}, {1015, 220, 365, 500}},
    // Taller than the area: its title bar stays in reach.
    {"taller_than_the_area_top",    {352, 300, 365, 900},  {352, 40, 365, 900}},
};
// clang-format on

class WindowPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, MovesInAsFarAsItTakes)
{
    const PlaceCase& row = GetParam();
    const PixelRect got = MovedInside(row.frame, kArea);
    EXPECT_EQ(got.left, row.expected.left);
    EXPECT_EQ(got.top, row.expected.top);
    EXPECT_EQ(got.width, row.expected.width);
    EXPECT_EQ(got.height, row.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlace, testing::ValuesIn(kPlaceCases), test::CaseName);

}  // namespace
}  // namespace lotto
