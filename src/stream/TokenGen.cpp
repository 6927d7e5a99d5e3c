/*
 * Builds a token from a running number, eight digits in which the session is mixed into a
 * generated number, and the rest of that number, which depends on the seed and the second of the
 * server's day.
 */
#include "stream/TokenGen.h"

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QRegularExpression>

namespace orvelin {
namespace {

constexpr int kLastTokenNumber = 4095;
constexpr int kMixedDigits = 8;

int lastTokenNumber = 0;

/// One step of a multiply-with-carry generator.
quint32 advance(quint32 state, quint32 multiplier)
{
    // The servers shift this as a signed value; an unsigned shift gives tokens that they refuse.
    return multiplier * (state & 0xFFFF) + quint32(qint32(state) >> 16);
}

quint32 leadingHex(const QString &text)
{
    static const QRegularExpression digits(u"^[0-9a-fA-F]{0,8}"_s);
    return digits.match(text).captured().toUInt(nullptr, 16);
}

QString paddedHex(quint32 number, int width)
{
    return QString::number(number, 16).rightJustified(width, u'0');
}

} // namespace

QString TokenGen::generateToken(const QString &sessionID, qint64 timeOffset) const
{
    const quint32 seconds = Clock::now().addMSecs(timeOffset).time().msecsSinceStartOfDay() / 1000;
    quint32 z = seconds;
    quint32 w = m_seedToken + seconds;
    QString digits;
    for (int i = 0; i < 2; ++i) {
        z = advance(z, 36969);
        w = advance(w, 18000);
        // Neither number is padded, so the two give 2 to 16 digits, and the part after the eighth
        // may be empty.
        digits += QString::number((z << 16) + w, 16);
    }

    // Runs from 1 to 4095 and back to 1, as 4095 % 4095 + 1 is 1, so it fits three digits.
    lastTokenNumber = lastTokenNumber % kLastTokenNumber + 1;
    return (paddedHex(lastTokenNumber, 3)
            + paddedHex(leadingHex(digits) ^ leadingHex(sessionID), kMixedDigits)
            + digits.mid(kMixedDigits))
        .toUpper();
}

} // namespace orvelin
