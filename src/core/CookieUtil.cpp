#include "core/CookieUtil.h"

#include "platform/base/Literals.h"
#include "platform/host/ScriptBridge.h"

namespace orvelin {

namespace {

constexpr auto kReader = R"(
function qiv_getCookie(name) {
    var pieces = document.cookie.split(";");
    for (var i = 0; i < pieces.length; ++i) {
        var piece = pieces[i].replace(/^ +/, "");
        if (piece.indexOf(name + "=") === 0)
            return piece.substring(name.length + 1);
    }
    return null;
})"_L1;

constexpr auto kWriter = R"(
function qiv_setCookie(name, value, days) {
    var expiry = "";
    if (days)
        expiry = "; expires=" + new Date(Date.now() + days * 24 * 60 * 60 * 1000).toUTCString();
    document.cookie = name + "=" + value + expiry + "; path=/";
})"_L1;

} // namespace

CookieUtil::CookieUtil(ScriptBridge *page, const QString &key)
    : m_page(page)
    , m_key(key.toUtf8())
{}

QString CookieUtil::encrypt(const QString &text) const
{
    return QString::fromLatin1(shifted(text.toUtf8(), 1).toBase64());
}

QString CookieUtil::decrypt(const QString &value) const
{
    // Some browsers hand a double padding back percent-encoded.
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1().replace("%3D%3D", "=="),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(shifted(*decoded, -1)) : QString();
}

void CookieUtil::save(const ValueRecord &entries)
{
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        setCookie(entry.key(), encrypt(entry.value().toString()), CDAYS);
}

ValueRecord CookieUtil::load(const QStringList &names)
{
    ValueRecord entries;
    for (const QString &name : names) {
        if (const Value cookie = getCookie(name); !cookie.isNull())
            entries.insert(name, decrypt(cookie.toString()));
    }
    return entries;
}

void CookieUtil::setCookie(const QString &name, const QString &value, int days)
{
    callPage(u"qiv_setCookie"_s, {name, value, days});
}

Value CookieUtil::getCookie(const QString &name)
{
    return callPage(u"qiv_getCookie"_s, {name});
}

void CookieUtil::deleteCookie(const QString &name)
{
    setCookie(name, u""_s, -1);
}

Value CookieUtil::callPage(const QString &function, const ValueList &arguments)
{
    if (!m_page)
        return {};
    if (!std::exchange(m_functionsDefined, true)) {
        m_page->run(kReader);
        m_page->run(kWriter);
    }
    return m_page->call(function, arguments).value_or(Value());
}

QByteArray CookieUtil::shifted(QByteArray bytes, int direction) const
{
    if (m_key.isEmpty())
        return bytes;
    // The first byte takes the key's last character; existing cookies were written that way.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] + direction * m_key[(i + m_key.size() - 1) % m_key.size()]);
    return bytes;
}

} // namespace orvelin
