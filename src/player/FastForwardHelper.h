#pragma once

#include <QObject>

namespace orvelin {

/// Adds up how far a held rewind or fast-forward key has wound. The key processor drives it; the
/// player shell shows the offset, seeks to it at the end and resets it with the next load.
class FastForwardHelper final : public QObject
{
    Q_OBJECT

public:
    /// Seconds.
    static constexpr double DEFAULT_STEP = 1;

    static FastForwardHelper &getHelper();

    /// `direction` is a signed number of steps.
    void onRepetition(double direction);
    void onCompletion() { emit completed(); }
    void reset();

    double getOffset() const { return m_offset; }
    /// These two act only between the first repetition and reset().
    void adjustOffset(double seconds) { setOffset(m_offset + seconds); }
    void setOffset(double seconds);
    /// No less than the default.
    void setStep(double seconds);

signals:
    void started();
    void repeated();
    void completed();

private:
    FastForwardHelper() = default;

    double m_offset = 0;
    double m_step = DEFAULT_STEP;
    bool m_on = false;
};

} // namespace orvelin
