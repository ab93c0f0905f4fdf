#pragma once

#include "platform/colour.h"

#include <array>

// The block colours: five schemes the player picks from, plus the bomb's red,
// each in three brightness shades (1 normal, 2 dim, 3 dimmer).
namespace colours {

using platform::Rgb;
using platform::rgb;

// Columns of the table. A scheme's column is m_iBlockColour - 1.
constexpr int kBlueberry = 0;
constexpr int kLime = 1;
constexpr int kKiwi = 2;
constexpr int kPlum = 3;
constexpr int kGrey = 4;
constexpr int kBomb = 5;
constexpr int kColumnCount = 6;
constexpr int kSchemeCount = 5;

// What one block needs from a column in one shade.
struct ShadeColours
{
    Rgb face;
    Rgb light; // bevel at the top and left
    Rgb dark;  // bevel at the bottom and right
    Rgb outline;
};

constexpr int kShadeCount = 3;

// kShades[shade - 1][column].
constexpr std::array<std::array<ShadeColours, kColumnCount>, kShadeCount> kShades{{
    // shade 1
    {{
        {rgb(0, 0, 198), rgb(0, 74, 255), rgb(0, 0, 132), rgb(0, 0, 80)},
        {rgb(0, 96, 0), rgb(0, 144, 0), rgb(0, 64, 0), rgb(0, 48, 0)},
        {rgb(75, 76, 6), rgb(95, 96, 10), rgb(54, 55, 3), rgb(40, 40, 0)},
        {rgb(117, 13, 121), rgb(144, 27, 155), rgb(87, 4, 88), rgb(64, 0, 64)},
        {rgb(91, 91, 91), rgb(128, 128, 128), rgb(66, 66, 66), rgb(40, 40, 40)},
        {rgb(128, 0, 0), rgb(169, 13, 13), rgb(90, 2, 2), rgb(71, 5, 5)},
    }},
    // shade 2
    {{
        {rgb(0, 0, 120), rgb(0, 44, 154), rgb(0, 0, 80), rgb(0, 0, 48)},
        {rgb(0, 54, 0), rgb(0, 78, 0), rgb(0, 36, 0), rgb(0, 30, 0)},
        {rgb(47, 48, 0), rgb(63, 74, 0), rgb(29, 30, 0), rgb(16, 16, 0)},
        // Plum's dim outline sits between its dim dark bevel (53, 4, 54) and
        // its dimmer outline (30, 0, 30), as every other column's does.
        {rgb(71, 9, 73), rgb(85, 19, 91), rgb(53, 4, 54), rgb(40, 2, 41)},
        {rgb(55, 55, 55), rgb(78, 78, 78), rgb(41, 41, 41), rgb(25, 25, 25)},
        {rgb(80, 0, 0), rgb(100, 10, 10), rgb(56, 2, 2), rgb(28, 2, 2)},
    }},
    // shade 3
    {{
        {rgb(0, 0, 72), rgb(0, 26, 92), rgb(0, 0, 48), rgb(0, 0, 32)},
        {rgb(0, 32, 0), rgb(0, 46, 0), rgb(0, 22, 0), rgb(0, 18, 0)},
        {rgb(27, 28, 0), rgb(50, 52, 0), rgb(3, 4, 0), rgb(0, 0, 0)},
        {rgb(42, 9, 43), rgb(51, 14, 54), rgb(34, 4, 34), rgb(30, 0, 30)},
        {rgb(26, 26, 26), rgb(36, 36, 36), rgb(20, 20, 20), rgb(14, 14, 14)},
        {rgb(50, 0, 0), rgb(59, 9, 9), rgb(36, 2, 2), rgb(18, 2, 2)},
    }},
}};

// The top-left corner mitre has a colour of its own only in shade 1; dimmer
// blocks, bombs and walls draw it in the outline colour.
constexpr std::array<Rgb, kColumnCount> kCornerMitre{
    rgb(0, 0, 244), rgb(0, 128, 0), rgb(75, 76, 6), rgb(117, 13, 121), rgb(112, 112, 112), rgb(71, 5, 5),
};

// Pipe sections are the same in every scheme: a grey tube, light edge first,
// or a red bar while a laser runs through it.
constexpr Rgb kTubeLightest = rgb(214, 214, 214);
constexpr Rgb kTubeLight = rgb(173, 173, 173);
constexpr Rgb kTubeDark = rgb(99, 99, 99);
constexpr Rgb kTubeDarkest = rgb(66, 66, 66);
constexpr Rgb kLitBar = rgb(255, 0, 0);
constexpr Rgb kEmptyCell = rgb(0, 0, 0);

} // namespace colours
