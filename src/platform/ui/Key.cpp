/*
 * Turns a Qt key event into a layout-independent key code. The lookup goes from the most certain
 * source to the least: keys that Qt names, function keys, the physical place by scan code, and
 * last the character itself. The first match wins, so the order of these steps is part of the
 * result.
 */
#include "platform/ui/Key.h"

#include <QKeyEvent>

#include <string_view>

namespace orvelin {
namespace {

// In the punctuation table qtKey holds a plain character, which works because Qt's codes for
// printable ASCII keys equal the characters.
struct NamedKey
{
    int qtKey;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Select, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_ChannelUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_ChannelDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_MediaStop, Key::MediaStop},
    {Qt::Key_MediaPlay, Key::MediaPlayPause},
    {Qt::Key_MediaPause, Key::MediaPlayPause},
    {Qt::Key_MediaTogglePlayPause, Key::MediaPlayPause},
    {Qt::Key_LaunchMedia, Key::MediaLive},
    {Qt::Key_MediaPrevious, Key::MediaPrevious},
    {Qt::Key_MediaNext, Key::MediaNext},
    {Qt::Key_AudioForward, Key::FastForward},
    {Qt::Key_AudioRewind, Key::Rewind},
    {Qt::Key_Menu, Key::Menu},
    {Qt::Key_MenuKB, Key::Menu},
    {Qt::Key_Back, Key::Back},
    {Qt::Key_Search, Key::Search},
    {Qt::Key_Find, Key::Search},
};

/// The character keys of a US keyboard, with the scan code that X11 and Wayland give the first of
/// each run.
struct KeyRun
{
    quint32 firstScanCode;
    // Both strings must have the same length, since an index found in one is used in the other.
    // Letters are upper case, as in Qt's key codes.
    std::string_view plain;
    std::string_view shifted;
};

constexpr KeyRun kKeyRuns[] = {
    {10, "1234567890-=", "!@#$%^&*()_+"},
    {24, "QWERTYUIOP[]", "QWERTYUIOP{}"},
    {38, "ASDFGHJKL;'`", "ASDFGHJKL:\"~"},
    {51, "\\ZXCVBNM,./", "|ZXCVBNM<>?"},
};

constexpr NamedKey kPunctuation[] = {
    {';', Key::Semicolon},    {'=', Key::Equal},       {',', Key::Comma},
    {'-', Key::Minus},        {'.', Key::Period},      {'/', Key::Slash},
    {'`', Key::Backquote},    {'[', Key::LeftBracket}, {'\\', Key::Backslash},
    {']', Key::RightBracket}, {'\'', Key::Quote},
};

// Digits and upper-case letters have their ASCII value as key code. Punctuation must go through
// the table first: a plain cast would turn "'" (39) into Right and "." (46) into Delete.
Key keyOfCharacter(char character)
{
    for (const NamedKey &entry : kPunctuation) {
        if (entry.qtKey == character)
            return entry.key;
    }
    return static_cast<Key>(character);
}

} // namespace

Key keyOf(const QKeyEvent &event)
{
    const int qtKey = event.key();
    for (const NamedKey &entry : kNamedKeys) {
        if (entry.qtKey == qtKey)
            return entry.key;
    }
    // Both ranges are consecutive, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<Key>(keyCode(Key::F1) + qtKey - Qt::Key_F1);

    // The place comes first: a Lithuanian layout has letters on the digit row, a Russian one no
    // Latin letters at all.
    const quint32 scanCode = event.nativeScanCode();
    // Scan code 26 lies in the run that starts at 24, and index 2 there is "E". The lower bound is
    // tested first because the unsigned subtraction would wrap below it. A scan code of 0 matches
    // no run and leaves the choice to the character.
    for (const KeyRun &run : kKeyRuns) {
        if (scanCode >= run.firstScanCode && scanCode - run.firstScanCode < run.plain.size())
            return keyOfCharacter(run.plain[scanCode - run.firstScanCode]);
    }

    // The keypad's "*" and "+" are keys of their own; without this test they would be taken for
    // Shift with 8 and with "=". Its digits and "-" still match the plain string.
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const KeyRun &run : kKeyRuns) {
        for (size_t i = 0; i < run.plain.size(); ++i) {
            if (run.plain[i] == qtKey || (run.shifted[i] == qtKey && !onKeypad))
                return keyOfCharacter(run.plain[i]);
        }
    }
    return Key::None;
}

} // namespace orvelin
