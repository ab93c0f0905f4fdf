#pragma once

// Key codes, mouse buttons and shift states as the game's handlers see them:
// the classic desktop virtual-key numbering, whatever the toolkit underneath.
namespace platform::key {
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int A = 65;
constexpr int B = 66;
constexpr int M = 77;
constexpr int P = 80;
constexpr int Q = 81;
constexpr int R = 82;
constexpr int S = 83;
constexpr int F1 = 112;
constexpr int F11 = 122;
} // namespace platform::key

namespace platform::button {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace platform::button

namespace platform::shift {
constexpr int Shift = 1;
constexpr int Control = 2;
constexpr int Alt = 4;
} // namespace platform::shift
