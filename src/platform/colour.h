/*
 * Packs red, green and blue into one number and unpacks them.
 */
#pragma once

#include <cstdint>

namespace platform {

// A 24-bit colour, stored as 0x00RRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue)
{
    // Masking keeps a channel's low eight bits, so 256 becomes 0, not 255.
    return (Rgb(red & 0xff) << 16) | (Rgb(green & 0xff) << 8) | Rgb(blue & 0xff);
}

constexpr int redOf(Rgb c) { return int((c >> 16) & 0xff); }
constexpr int greenOf(Rgb c) { return int((c >> 8) & 0xff); }
constexpr int blueOf(Rgb c) { return int(c & 0xff); }

} // namespace platform
