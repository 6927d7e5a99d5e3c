#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace orvelin {

/// The keys and measures of one on-screen keyboard.
struct KeyboardLayout
{
    enum Role { Character, Shift, Delete, Space, Execute, Close };

    struct Cap
    {
        Role role = Character;
        QChar lower;
        QChar upper;
        int row = 0;
        int column = 0;
        int span = 1;
    };

    /// In the order of the focus cycle.
    QList<Cap> caps;
    int rows = 0;
    int columns = 0;
    /// The key that has the focus at first.
    QChar first;
    /// What the Shift key reads in the lower and the upper case.
    QString shiftLower;
    QString shiftUpper;

    /// The key whose upper-case label is set in a smaller type.
    QChar smallWhenUpper;

    /// Bound to a single line, and to a text area.
    QSize size;
    int multiLineHeight = 0;

    static const KeyboardLayout &full();
    static const KeyboardLayout &letters();
    static const KeyboardLayout &numbers();

    /// The index of the key one row up (-1) or down (1) from the first column of this one, or of
    /// the last key of a row that is too short. It wraps at the top and the bottom.
    qsizetype neighbour(qsizetype index, int direction) const;
};

} // namespace orvelin
