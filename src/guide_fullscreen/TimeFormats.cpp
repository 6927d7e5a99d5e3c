/*
 * Chooses the date and time patterns by the agent's date style, and for MonthFirst by the
 * interface language too, and turns a pattern into a function that writes a time.
 */
#include "guide_fullscreen/TimeFormats.h"

#include "core/AgentTraits.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"

#include <QLocale>

namespace orvelin {

TimeFormats TimeFormats::of(const AgentTraits &agent)
{
    const TimeFormats iso{u"yyyy-MM-dd"_s, u"HH:mm:ss"_s};
    switch (agent.dateStyle) {
    case AgentTraits::DateStyle::DayFirst:
        return {u"dd MMM, yyyy"_s, u"h:mm:ss AP"_s, u"hh:mm AP"_s, u"dd/MM hh:mm AP"_s};
    case AgentTraits::DateStyle::MonthFirst:
        if (Texts::id() == GlobalConsts::LANGUAGE_EN)
            return {u"MMM dd, yyyy"_s, u"h:mm:ss AP"_s, u"hh:mm AP"_s, u"MM/dd hh:mm AP"_s};
        // For 3 April, 22:05, English rows read "04/03 10:05 PM", other languages "04/03
        // 22:05:00".
        return {iso.headerDate, iso.headerTime, u"HH:mm:ss"_s, u"MM/dd HH:mm:ss"_s};
    case AgentTraits::DateStyle::Iso:
        break;
    }
    return iso;
}

TimeFormats::Formatter TimeFormats::formatter(const QString &pattern)
{
    if (pattern.isEmpty())
        return nullptr;
    // Month names follow the language; AM and PM are the same in all.
    const QLocale locale = pattern.contains("MMM"_L1) ? QLocale(Texts::locale()) : QLocale::c();
    // Locale and pattern are captured by value, so a formatter made before a change of language
    // keeps the old month names.
    return [locale, pattern](const QDateTime &time) { return locale.toString(time, pattern); };
}

} // namespace orvelin
