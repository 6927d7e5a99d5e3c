#pragma once

#include <QString>

#include <optional>

namespace orvelin {

/// A runtime's version text, such as "LNX 11,2,202,235", taken apart.
struct RuntimeVersion
{
    /// Nothing when the text has fewer than two words.
    static std::optional<RuntimeVersion> parse(const QString &text);

    QString osType;
    /// Major times ten plus minor; 0 when either is no number, nothing when there is no minor.
    std::optional<int> number;
};

namespace GlobalFuncs {

/// The number of the runtime's version text, or -1 when it has none.
int getAFPVersion(const QString &runtimeVersion);

/// Whether `version` ("1.11.2") is the version, or within the inclusive range ("1.10.0-1.11.5"),
/// that `range` names. False when either has another form.
bool isVersionCompliant(const QString &version, const QString &range);

} // namespace GlobalFuncs

} // namespace orvelin
