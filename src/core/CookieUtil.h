#pragma once

#include "core/stores/Fields.h"

#include <QStringList>

namespace orvelin {

class ScriptBridge;

/// Keeps a record in the hosting page's cookies, one for each field. Without a page it does
/// nothing. The scramble only keeps the values from a casual look; it is no cipher.
class CookieUtil final
{
public:
    static constexpr int CDAYS = 365;

    /// `page` may be null.
    CookieUtil(ScriptBridge *page, const QString &key);

    template <typename Record>
    void saveConfiguration(const Record &record)
    {
        save(entriesOf(record));
    }

    /// A field without a cookie keeps its value.
    template <typename Record>
    void loadConfiguration(Record &record)
    {
        restoreFields(record, load(entriesOf(record).keys()));
    }

    template <typename Record>
    void clearConfiguration(const Record &record)
    {
        for (const QString &name : entriesOf(record).keys())
            deleteCookie(name);
    }

    /// Adds the key to the text's UTF-8 bytes and gives Base64.
    QString encrypt(const QString &text) const;
    /// What is not Base64 reads as empty.
    QString decrypt(const QString &value) const;

private:
    void save(const ValueRecord &entries);
    ValueRecord load(const QStringList &names);

    void setCookie(const QString &name, const QString &value, int days);
    Value getCookie(const QString &name);
    void deleteCookie(const QString &name);
    Value callPage(const QString &function, const ValueList &arguments);

    QByteArray shifted(QByteArray bytes, int direction) const;

    ScriptBridge *m_page;
    QByteArray m_key;
    bool m_functionsDefined = false;
};

} // namespace orvelin
