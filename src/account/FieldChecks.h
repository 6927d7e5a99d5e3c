#pragma once

#include <QString>

/// Each check gives the text to show, or an empty one when the input passes.
namespace orvelin::FieldChecks {

/// Blanks around the address do not count.
QString emailError(const QString &text);

struct LengthRule
{
    int minimum;
    int maximum;
    const char *tooShortKey;
    const char *tooLongKey;
};

inline constexpr LengthRule kPasswordLength{6, 20, QT_TRID_NOOP("register.tooShortError"),
                                            QT_TRID_NOOP("register.tooLongError")};

/// The text is sent trimmed, so blanks around it do not help it reach the minimum.
QString lengthError(const QString &text, const LengthRule &rule);

} // namespace orvelin::FieldChecks
