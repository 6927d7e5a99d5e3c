/*
 * Describes the three keyboards as data: rows of characters followed by one row of command keys.
 * withKeys() numbers the rows and columns as it appends, so the order of the caps follows the
 * reading order that the focus moves through. Each layout is built on first use and lives until
 * the program ends, which lets keyboards hold references to it and to its caps.
 */
#include "controls/KeyboardLayout.h"

#include "platform/base/Literals.h"

namespace orvelin {
namespace {

using enum KeyboardLayout::Role;

struct CharacterRow
{
    QStringView lower;
    QStringView upper;
};

struct Command
{
    KeyboardLayout::Role role;
    int span;
};

// The upper row is indexed by the length of the lower one and must be at least as long. Only
// command spans add to columns, so they should sum to the widest character row: 2 + 2 + 2 + 3 + 1
// = 10 for the full keyboard.
KeyboardLayout withKeys(KeyboardLayout layout, std::initializer_list<CharacterRow> characterRows,
                        std::initializer_list<Command> commands)
{
    for (const auto &[lower, upper] : characterRows) {
        for (int column = 0; column < lower.size(); ++column)
            layout.caps.append({Character, lower[column], upper[column], layout.rows, column});
        ++layout.rows;
    }
    for (const auto &[role, span] : commands) {
        layout.caps.append({role, {}, {}, layout.rows, layout.columns, span});
        layout.columns += span;
    }
    ++layout.rows;
    return layout;
}

} // namespace

const KeyboardLayout &KeyboardLayout::full()
{
    static const KeyboardLayout layout =
        withKeys({.first = u'a',
                  .shiftLower = u"a » A"_s,
                  .shiftUpper = u"A » a"_s,
                  .smallWhenUpper = u'2',
                  .size = {420, 290},
                  .multiLineHeight = 334},
                 {
                     {u"1234567890", u"!@#$%^&*()"},
                     {u"abcdefghij", u"ABCDEFGHIJ"},
                     {u"klmnopqrst", u"KLMNOPQRST"},
                     {u"uvwxyz-@._", u"UVWXYZ-@._"},
                     {u".,`=[]\\;'/", u"><~+{}|:\"?"},
                 },
                 {{Shift, 2}, {Delete, 2}, {Space, 2}, {Execute, 3}, {Close, 1}});
    return layout;
}

const KeyboardLayout &KeyboardLayout::letters()
{
    static const KeyboardLayout layout =
        withKeys({.first = u'a',
                  .shiftLower = u"ABC"_s,
                  .shiftUpper = u"abc"_s,
                  .size = {380, 222},
                  .multiLineHeight = 256},
                 {
                     {u"abcdefghi", u"ABCDEFGHI"},
                     {u"jklmnopqr", u"JKLMNOPQR"},
                     {u"stuvwxyz", u"STUVWXYZ"},
                 },
                 {{Shift, 2}, {Delete, 2}, {Space, 3}, {Close, 2}});
    return layout;
}

const KeyboardLayout &KeyboardLayout::numbers()
{
    static const KeyboardLayout layout =
        withKeys({.first = u'1', .size = {220, 176}, .multiLineHeight = 176},
                 {{u"12345", u"12345"}, {u"67890", u"67890"}}, {{Delete, 3}, {Close, 2}});
    return layout;
}

qsizetype KeyboardLayout::neighbour(qsizetype index, int direction) const
{
    // Adding rows keeps the remainder from going negative: up from row 0 of 4 gives (0 - 1 + 4) %
    // 4 = 3.
    const int row = (caps[index].row + direction + rows) % rows;
    qsizetype found = index;
    for (qsizetype i = 0; i < caps.size(); ++i) {
        // Columns rise within a row, so the last match is the nearest key at or left of the start.
        // On the letters keyboard, down from "r" in column 8 finds "z" in column 7.
        if (caps[i].row == row && caps[i].column <= caps[index].column)
            found = i;
    }
    return found;
}

} // namespace orvelin
