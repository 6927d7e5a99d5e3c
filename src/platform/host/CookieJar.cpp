/*
 * Keeps cookies in memory by name and writes the lasting ones through to the store. Expired
 * cookies are filtered out on reading and on saving.
 */
#include "platform/host/CookieJar.h"

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QNetworkCookie>

namespace orvelin {
namespace {

const QString kValue = u"value"_s;
const QString kExpires = u"expires"_s;

bool hasExpired(const Value &cookie)
{
    // A cookie without an expiry never expires here; one whose expiry is this very moment already
    // has.
    return cookie.contains(kExpires) && cookie[kExpires].toInt64() <= Clock::msecsSinceEpoch();
}

} // namespace

CookieJar::CookieJar(FileStore store)
    : m_store(std::move(store))
    , m_cookies(m_store.load())
{}

QString CookieJar::text() const
{
    QStringList pairs;
    for (const auto &[name, cookie] : m_cookies.asKeyValueRange()) {
        if (!hasExpired(cookie))
            pairs.append(name + u'=' + cookie[kValue].toString());
    }
    return pairs.join(u"; ");
}

void CookieJar::assign(const QString &assignment)
{
    const QList<QNetworkCookie> parsed = QNetworkCookie::parseCookies(assignment.toUtf8());
    if (parsed.isEmpty())
        return;
    const QNetworkCookie &given = parsed.first();
    ValueRecord cookie{{kValue, QString::fromUtf8(given.value())}};
    if (!given.isSessionCookie())
        cookie.insert(kExpires, given.expirationDate().toMSecsSinceEpoch());
    // Replaces a cookie of the same name. One with a past expiry goes in too, hiding the old value
    // from text().
    m_cookies.insert(QString::fromUtf8(given.name()), cookie);

    // Filters a copy, since session cookies must stay in memory but not reach the store.
    ValueRecord lasting = m_cookies;
    lasting.removeIf([](ValueRecord::iterator entry) {
        return !entry->contains(kExpires) || hasExpired(*entry);
    });
    m_store.save(lasting);
}

} // namespace orvelin
