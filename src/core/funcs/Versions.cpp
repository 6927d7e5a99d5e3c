/*
 * Reads two forms of version text. RuntimeVersion::parse() takes a system word followed by numbers
 * with commas, and getAFPVersion() reduces the result to one integer. isVersionCompliant()
 * compares versions of three dotted places, as parseVersion() reads them.
 */
#include "core/funcs/Versions.h"

#include "platform/base/Value.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace orvelin {

namespace {

/// A place is empty where the text has no number.
using Version = std::array<std::optional<qint64>, 3>;

std::optional<Version> parseVersion(QStringView text)
{
    const QList<QStringView> pieces = text.split(u'.');
    if (pieces.size() != 3)
        return std::nullopt;
    return Version{leadingInteger(pieces[0]), leadingInteger(pieces[1]), leadingInteger(pieces[2])};
}

std::array<qint64, 3> numbersOf(const Version &version)
{
    return {version[0].value_or(0), version[1].value_or(0), version[2].value_or(0)};
}

} // namespace

std::optional<RuntimeVersion> RuntimeVersion::parse(const QString &text)
{
    const QStringList words = text.split(u' ');
    if (words.size() < 2)
        return std::nullopt;

    // The number stays unset when the second word has fewer than two parts, which getAFPVersion()
    // reports as -1. Parts that are not numbers give 0 instead.
    RuntimeVersion version{.osType = words[0], .number = std::nullopt};
    if (const QStringList numbers = words[1].split(u','); numbers.size() >= 2) {
        bool hasMajor = false;
        bool hasMinor = false;
        // "11,2,202" gives 11 * 10 + 2 = 112; parts after the second are ignored.
        const int number = numbers[0].toShort(&hasMajor) * 10 + numbers[1].toShort(&hasMinor);
        version.number = hasMajor && hasMinor ? number : 0;
    }
    return version;
}

int GlobalFuncs::getAFPVersion(const QString &runtimeVersion)
{
    const auto version = RuntimeVersion::parse(runtimeVersion);
    return version ? version->number.value_or(-1) : -1;
}

bool GlobalFuncs::isVersionCompliant(const QString &version, const QString &range)
{
    const QStringList bounds = range.split(u'-');
    const auto own = parseVersion(version);
    const auto lowest = parseVersion(bounds.first());
    const auto highest = parseVersion(bounds.last());
    if (bounds.size() > 2 || !own || !lowest || !highest)
        return false;

    // A single version must match in each place, and an empty place in our own version fails even
    // if the range has the same gap.
    if (bounds.size() == 1)
        return own == lowest && std::ranges::find(*own, std::optional<qint64>()) == own->end();
    // Both bounds are included and empty places count as 0. The arrays compare from the left, as
    // numbers, so 1.10.0 lies between 1.9.5 and 2.0.0.
    return numbersOf(*lowest) <= numbersOf(*own) && numbersOf(*own) <= numbersOf(*highest);
}

} // namespace orvelin
