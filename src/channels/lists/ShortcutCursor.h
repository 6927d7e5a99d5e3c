#pragma once

#include <QList>

#include <optional>

namespace orvelin {

/// The highlight of the web channel list, which walks the shortcut numbers that can be chosen.
class ShortcutCursor final
{
public:
    /// In ascending order. Nothing is highlighted afterwards.
    void setNumbers(const QList<int> &numbers);
    bool offers(int number) const { return m_numbers.contains(number); }

    std::optional<int> number() const;
    /// A number that is not offered leaves nothing highlighted.
    void jumpTo(int number) { m_position = m_numbers.indexOf(number); }
    /// A step of 1 wraps around. A step of a row keeps to its column and stops at the edges.
    void step(int distance);

private:
    void stepByRow(int distance);

    QList<int> m_numbers;
    qsizetype m_position = -1;
};

} // namespace orvelin
