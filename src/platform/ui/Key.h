#pragma once

#include <chrono>
#include <optional>

class QKeyEvent;

namespace orvelin {

/// The codes that screens see. They depend on neither Shift nor the keyboard layout.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    // clang-format off
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    MediaStop = 177,
    MediaPlayPause = 178,
    MediaLive = 179,
    Semicolon = 186,
    Equal = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    LeftBracket = 219,
    Backslash = 220,
    RightBracket = 221,
    Quote = 222,
    MediaPrevious = 227,
    MediaNext = 228,
    FastForward = 16777226,
    Rewind = 16777227,
    Menu = 16777234,
    Back = 16777238,
    Search = 16777247,
};

/// A key pressed again within this time of its release makes a pair with it, such as two Backs.
constexpr std::chrono::milliseconds kKeyPairTime{500};

constexpr int keyCode(Key key)
{
    return static_cast<int>(key);
}

constexpr Key digitKey(int digit)
{
    return static_cast<Key>(keyCode(Key::Digit0) + digit);
}

constexpr bool isDigit(Key key)
{
    return key >= Key::Digit0 && key <= Key::Digit9;
}

constexpr std::optional<int> digitOf(Key key)
{
    return isDigit(key) ? std::optional(keyCode(key) - keyCode(Key::Digit0)) : std::nullopt;
}

constexpr bool isArrow(Key key)
{
    return key >= Key::Left && key <= Key::Down;
}

/// Key::None for a key that has no code.
Key keyOf(const QKeyEvent &event);

} // namespace orvelin
