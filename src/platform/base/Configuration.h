#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace orvelin {

/// The operator's settings file, checked and complete. docs/configuration.md describes each key.
struct Configuration
{
    enum class SecretStore { Auto, File };

    struct Service
    {
        QUrl gateway;
        QUrl baseUrl;
        QString userService;
        QString playerService;
        QString userContactService;
        QString epgService;
    } service;

    /// Shared with the service. Never to be logged or shown.
    struct Keys
    {
        quint32 seedToken = 0;
        qint64 challengeAddend = 0;
        QString hlsAccessToken = QStringLiteral("o718DBF046137E815264");
        QString loginSalt;
        QString cookieKey;
        QString defaultPin;
    } keys;

    struct Runtime
    {
        QString version = QStringLiteral("LNX 32,0,0,0");
        QString manufacturer = QStringLiteral("Linux");
        bool camera = false;
        SecretStore secretStore = SecretStore::Auto;
        /// An absolute path, or empty.
        QString pageScript;
    } runtime;

    struct Links
    {
        QUrl bookmarkPage;
        QUrl speedTestSite;
        QUrl paymentSite;
    } links;

    /// Reads the file. On failure `error` is one line that names the file and the key, never a
    /// value.
    static std::optional<Configuration> load(const QString &path, QString *error);
    /// Why the file cannot be read at all: there is none, something else stands in its place, or
    /// reading it fails. Empty where it can be read.
    static QString unreadableReason(const QString &path);
    /// Why the file is no settings file at all: it cannot be read, is empty, or a line in it is
    /// none. Empty where it holds settings, right or wrong.
    static QString wholeFileReason(const QString &path);
};

} // namespace orvelin
