#pragma once

#include <QString>

namespace orvelin {

/// Prices are reckoned in whole cents: in binary fractions 53.97 / 3 / 2 falls just short of the
/// half cent and would be shown as 8.99.
using Cents = qint64;

namespace Money {

/// To the nearest cent, a half cent upward.
Cents fromAmount(double amount);
/// "$19.90"
QString format(Cents cents, const QString &symbol);
/// "19.9", "20"
QString toNumberText(Cents cents);
/// To the nearest whole number, a half away from zero. `divisor` must be above 0.
qint64 divide(qint64 dividend, qint64 divisor);

} // namespace Money
} // namespace orvelin
