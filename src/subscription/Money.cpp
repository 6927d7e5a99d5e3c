#include "subscription/Money.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvelin::Money {

Cents fromAmount(double amount)
{
    // Far above any price, and low enough that no later product overflows.
    constexpr double kLimit = 1e9;
    // Going by way of millionths restores the decimal value that the service meant: 1.005 arrives
    // as 1.00499….
    return divide(std::llround(std::clamp(amount, -kLimit, kLimit) * 1'000'000), 10'000);
}

QString format(Cents cents, const QString &symbol)
{
    return symbol + QString::number(static_cast<double>(cents) / 100, 'f', 2);
}

QString toNumberText(Cents cents)
{
    return QString::number(static_cast<double>(cents) / 100, 'f', QLocale::FloatingPointShortest);
}

qint64 divide(qint64 dividend, qint64 divisor)
{
    const qint64 magnitude = (2 * std::abs(dividend) + divisor) / (2 * divisor);
    return dividend < 0 ? -magnitude : magnitude;
}

} // namespace orvelin::Money
