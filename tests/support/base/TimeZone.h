#pragma once

#include <QByteArray>

#include <ctime>

namespace orvelin::test {

/// The process's local time zone while it lives. Make it before any clock.
class TimeZone final
{
public:
    explicit TimeZone(const char *name)
    {
        qputenv("TZ", name);
        tzset();
    }
    ~TimeZone()
    {
        if (m_former.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_former);
        tzset();
    }
    Q_DISABLE_COPY_MOVE(TimeZone)

private:
    QByteArray m_former = qgetenv("TZ");
};

} // namespace orvelin::test
