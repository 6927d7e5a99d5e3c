/*
 * Reads the page's address once, at construction, and cuts its query into name and value pairs,
 * which getArgument() then searches in order.
 */
#include "core/PlayerUrlArguments.h"

#include "platform/base/Literals.h"
#include "platform/host/Host.h"
#include "platform/host/ScriptBridge.h"

namespace orvelin {

PlayerUrlArguments::PlayerUrlArguments(const Host &host)
{
    if (ScriptBridge *page = host.scriptBridge())
        m_url = page->call(u"window.location.href.toString"_s).value_or(Value()).toString();

    // Exactly one question mark is needed: otherwise the list stays empty, though m_url is kept.
    const QStringList pieces = m_url.split(u'?');
    if (pieces.size() != 2)
        return;
    for (const QString &part : pieces[1].split(u'&'))
        m_arguments.append({part.section(u'=', 0, 0), part.section(u'=', 1, 1)});
}

QString PlayerUrlArguments::getArgument(QAnyStringView name) const
{
    for (const Argument &argument : m_arguments) {
        if (argument.name == name && !argument.value.isEmpty())
            return argument.value;
    }
    return {};
}

} // namespace orvelin
