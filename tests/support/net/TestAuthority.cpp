/*
 * Swaps the process-wide default TLS configuration for a copy that also trusts the test authority,
 * and restores the saved one on destruction, so objects whose lives overlap must end in reverse
 * order.
 */
#include "support/net/TestAuthority.h"

#include <QSslCertificate>

namespace orvelin::test {

TrustedTestAuthority::TrustedTestAuthority()
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    const QList<QSslCertificate> authority =
        QSslCertificate::fromPath(QLatin1String(ORVELIN_CERTIFICATES "/ca.pem"));
    if (authority.size() != 1)
        qFatal("The test authority is missing");
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificates(authority);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedTestAuthority::~TrustedTestAuthority()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

} // namespace orvelin::test
