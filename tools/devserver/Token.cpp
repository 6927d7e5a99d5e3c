/*
 * Computes request tokens from a seed, a session id and the second of the day, and checks a
 * received token by computing it again for the seconds within the tolerance. A character that is
 * not a hex digit ends a number early, and no digits at all count as 0.
 */
#include "devserver/Token.h"

#include "platform/base/Literals.h"

#include <cctype>

namespace orvelin::devserver {
namespace {

constexpr int kCounterDigits = 3;
constexpr int kMixedDigits = 8;

quint32 leadingHex(const QString &text, qsizetype maxDigits)
{
    const QByteArray digits = text.left(maxDigits).toLatin1();
    qsizetype count = 0;
    while (count < digits.size() && std::isxdigit(quint8(digits[count])))
        ++count;
    return digits.left(count).toUInt(nullptr, 16);
}

/// One multiply-with-carry step, whose carry is the upper half read as a signed number.
quint32 multiplyWithCarry(quint32 state, quint32 multiplier)
{
    // With a multiplier of 18000, a state of 0xFFFF0001 gives 18000 - 1 = 17999.
    return multiplier * quint16(state) + quint32(qint16(state / 0x10000));
}

} // namespace

QString tokenBody(quint32 seed, const QString &sessionId, QTime time)
{
    quint32 high = quint32(time.msecsSinceStartOfDay() / 1000);
    quint32 low = seed + high;
    QString digits;
    for (int round = 0; round < 2; ++round) {
        high = multiplyWithCarry(high, 36969);
        low = multiplyWithCarry(low, 18000);
        digits += QString::number(high * 0x10000 + low, 16);
    }
    // The numbers of both rounds are joined unpadded, so these eight digits may reach into the
    // second one. The result is padded to eight again before the rest follows.
    const quint32 mixed = leadingHex(digits, kMixedDigits) ^ leadingHex(sessionId, kMixedDigits);
    return (u"%1"_s.arg(mixed, kMixedDigits, 16, QChar(u'0')) + digits.mid(kMixedDigits)).toUpper();
}

bool isTokenValid(const QString &token, quint32 seed, const QString &sessionId, QTime now,
                  std::chrono::seconds tolerance)
{
    // The counter must be above zero: "00A" passes, "000" and an empty token fail.
    if (leadingHex(token, kCounterDigits) == 0)
        return false;
    const QString body = token.mid(kCounterDigits);
    // Works outwards from now. addSecs() wraps at midnight, so a token from 23:59:59 still fits at
    // 00:00:01 with a tolerance of 2.
    for (int distance = 0; distance <= tolerance.count(); ++distance) {
        if (body == tokenBody(seed, sessionId, now.addSecs(-distance))
            || body == tokenBody(seed, sessionId, now.addSecs(distance))) {
            return true;
        }
    }
    return false;
}

qint32 challengeAnswer(qint32 challenge, const QString &sessionId, int addend)
{
    constexpr int kKeyDigits = 7;
    // The sum is unsigned so that it wraps where a signed one could overflow.
    return challenge ^ qint32(leadingHex(sessionId, kKeyDigits) + quint32(addend));
}

} // namespace orvelin::devserver
