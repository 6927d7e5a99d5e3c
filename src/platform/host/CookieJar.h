#pragma once

#include "platform/base/FileStore.h"

namespace orvelin {

/// The cookies of the hosting page, behind `document.cookie`. Those with an expiry are stored.
class CookieJar final
{
public:
    explicit CookieJar(FileStore store);

    /// "name=value; name=value" of all that have not expired.
    QString text() const;
    /// Takes "name=value; expires=…; path=/". An expiry in the past deletes the cookie.
    void assign(const QString &assignment);

private:
    FileStore m_store;
    ValueRecord m_cookies;
};

} // namespace orvelin
