#include "platform/base/Configuration.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <utility>

namespace orvelin {
namespace {

/// What a setting must look like.
struct Form
{
    const char *pattern;
    const char *description;
};

constexpr Form kAnyText{".+", "a text"};
constexpr Form kAddress{"\\S+", "an http or https address"};
constexpr Form kServiceName{"[\\w./-]+", "a service name"};
constexpr Form kNumber{"-?(0[xX][0-9a-fA-F]{1,8}|\\d{1,10})", "a 32-bit number"};
constexpr Form kToken{"[\\w.~-]+", "letters and digits"};
constexpr Form kSalt{"[0-9a-f]{29}", "29 lower-case hexadecimal digits"};
constexpr Form kCookieKey{"[ -~]{31}", "31 printable characters, quoted if they hold ; , or ="};
constexpr Form kPin{"[0-9]{6}", "6 digits"};
constexpr Form kVersion{"\\w+ \\d+(,\\d+){3}", "of the form \"LNX 32,0,0,0\""};
constexpr Form kBoolean{"true|false", "true or false"};
constexpr Form kSecretStore{"auto|file", "auto or file"};

/// Far above any settings file; QSettings reads what lies beyond, but no line there is looked at.
constexpr qint64 kLargestSettingsFile = 1 << 20;

/// The number of the first line, from 1, that is neither a [section], a key=value nor a comment
/// (nor blank); 0 where there is none. QSettings itself passes over such lines without a word.
int firstStrayLine(const QByteArray &text)
{
    const QByteArray withoutMark = text.startsWith("\xef\xbb\xbf") ? text.sliced(3) : text;
    bool continued = false;
    int number = 0;
    for (const QByteArray &raw : withoutMark.split('\n')) {
        ++number;
        const QByteArray line = raw.trimmed();
        const bool fits = continued || line.isEmpty() || line.startsWith(';')
                          || line.startsWith('#') || (line.startsWith('[') && line.endsWith(']'))
                          || (line.contains('=') && !line.startsWith('='));
        if (!fits)
            return number;
        // A value that ends in a backslash goes on in the next line.
        continued = line.endsWith('\\');
    }
    return 0;
}

/// Reads settings and remembers the first that is wrong. One without a fallback is required.
class Reader final
{
public:
    explicit Reader(const QString &path)
        : m_path(path)
        , m_error(Configuration::unreadableReason(path))
        , m_settings(m_error.isEmpty() ? path : QString(), QSettings::IniFormat)
    {
        if (m_error.isEmpty())
            m_error = contentReason();
        if (!m_error.isEmpty())
            m_error = path + u": "_s + m_error;
    }

    /// Why a file that can be read holds no settings at all; empty where it holds some.
    QString contentReason() const
    {
        // Before any setting is looked for, or garbage would be taken for a missing setting.
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return u"cannot read the settings file: "_s + file.errorString();
        const QByteArray text = file.read(kLargestSettingsFile);
        if (text.isEmpty())
            return u"the settings file is empty"_s;
        if (const int line = firstStrayLine(text))
            return u"line %1 is neither [section], key=value nor a comment"_s.arg(line);
        if (m_settings.status() != QSettings::NoError)
            return u"a line is neither [section], key=value nor a comment"_s;
        if (m_settings.allKeys().isEmpty())
            return u"the settings file holds no settings"_s;
        return {};
    }

    QString error() const { return m_error; }

    QString text(const char *key, Form form, const std::optional<QString> &fallback = {})
    {
        // QSettings splits an unquoted value at its commas.
        const QString value = m_settings.value(key).toStringList().join(u',');
        if (value.isEmpty()) {
            if (!fallback)
                fail(key, u"is missing"_s);
            return fallback.value_or(QString());
        }
        const QString pattern = QRegularExpression::anchoredPattern(QLatin1String(form.pattern));
        if (!QRegularExpression(pattern).match(value).hasMatch())
            refuse(key, form);
        return value;
    }

    QUrl address(const char *key, const std::optional<QString> &fallback = {})
    {
        const QUrl address(text(key, kAddress, fallback), QUrl::StrictMode);
        if (!isWebAddress(address))
            refuse(key, kAddress);
        return address;
    }

    qint64 number(const char *key)
    {
        const QString digits = text(key, kNumber);
        const int base = digits.contains(u'x', Qt::CaseInsensitive) ? 16 : 10;
        const qint64 number = digits.toLongLong(nullptr, base);
        if (!std::in_range<qint32>(number) && !std::in_range<quint32>(number))
            refuse(key, kNumber);
        return number;
    }

    /// An optional file, named relative to the configuration.
    QString file(const char *key)
    {
        const QString name = text(key, kAnyText, QString());
        if (name.isEmpty())
            return {};
        const QFileInfo file(QFileInfo(m_path).absoluteDir(), name);
        if (!file.isFile() || !file.isReadable())
            fail(key, u"must name a readable file"_s);
        return file.absoluteFilePath();
    }

private:
    void refuse(const char *key, Form form)
    {
        fail(key, "must be "_L1 + QString::fromLatin1(form.description));
    }

    void fail(const char *key, const QString &reason)
    {
        if (m_error.isEmpty())
            m_error = u"%1: %2 %3"_s.arg(m_path, QLatin1String(key), reason);
    }

    QString m_path;
    QString m_error;
    QSettings m_settings;
};

} // namespace

QString Configuration::unreadableReason(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return file.isSymLink() ? u"the link to the settings file leads nowhere"_s
                                : u"there is no settings file"_s;
    if (file.isDir())
        return u"this is a folder, not the settings file"_s;
    // A pipe or a device in its place would be waited on for good.
    if (!file.isFile())
        return u"this is no regular file, so not the settings file"_s;
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly))
        return u"cannot read the settings file: "_s + opened.errorString();
    return {};
}

QString Configuration::wholeFileReason(const QString &path)
{
    if (QString reason = unreadableReason(path); !reason.isEmpty())
        return reason;
    return Reader(path).contentReason();
}

std::optional<Configuration> Configuration::load(const QString &path, QString *error)
{
    Reader read(path);
    Configuration result;
    auto &[service, keys, runtime, links] = result;

    service.gateway = read.address("service/gateway");
    service.baseUrl = read.address("service/baseUrl");
    service.userService = read.text("service/userService", kServiceName);
    service.playerService = read.text("service/playerService", kServiceName);
    service.userContactService = read.text("service/userContactService", kServiceName);
    service.epgService = read.text("service/epgService", kServiceName);

    keys.seedToken = quint32(read.number("keys/seedToken"));
    keys.challengeAddend = read.number("keys/challengeAddend");
    keys.hlsAccessToken = read.text("keys/hlsAccessToken", kToken, keys.hlsAccessToken);
    keys.loginSalt = read.text("keys/loginSalt", kSalt);
    keys.cookieKey = read.text("keys/cookieKey", kCookieKey);
    keys.defaultPin = read.text("keys/defaultPin", kPin);

    runtime.version = read.text("runtime/version", kVersion, runtime.version);
    runtime.manufacturer = read.text("runtime/manufacturer", kAnyText, runtime.manufacturer);
    runtime.camera = read.text("runtime/camera", kBoolean, u"false"_s) == u"true";
    if (read.text("runtime/secretStore", kSecretStore, u"auto"_s) == u"file")
        runtime.secretStore = SecretStore::File;
    runtime.pageScript = read.file("runtime/pageScript");

    const QString base = service.baseUrl.toString(QUrl::FullyEncoded);
    links.bookmarkPage = read.address("links/bookmarkPage", base);
    links.speedTestSite = read.address("links/speedTestSite", base);
    links.paymentSite = read.address("links/paymentSite", base);

    *error = read.error();
    return error->isEmpty() ? std::optional(result) : std::nullopt;
}

} // namespace orvelin
