#pragma once

#include <QString>

#include <functional>

namespace orvelin {

/// The one source of chance. Not for secrets.
class Random final
{
public:
    /// Uniform in [0, 1).
    static double fraction();
    /// Uniform in [0, bound).
    static int below(int bound);
    /// A new identifier of the form "3F2504E0-4F89-41D3-9A0C-0305E82C3301".
    static QString uniqueId();

    /// While it lives, this thread's fractions come from `source`.
    class Override final
    {
    public:
        explicit Override(std::function<double()> source);
        ~Override();
        Q_DISABLE_COPY_MOVE(Override)

    private:
        std::function<double()> m_previous;
    };
};

} // namespace orvelin
