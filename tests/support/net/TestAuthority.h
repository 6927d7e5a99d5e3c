#pragma once

#include <QSslConfiguration>

#include <ostream>

namespace orvelin::test {

/// A certificate that the tests' TLS server can show. All but the self-signed one are signed by the
/// test authority; `data/remake.sh` makes them again.
enum class ServerCertificate {
    ForThisHost,    ///< For 127.0.0.1 and localhost.
    ForAnotherHost, ///< For tv.example.
    Expired,        ///< For 127.0.0.1 and localhost, but only during 2020.
    SelfSigned,     ///< For 127.0.0.1 and localhost.
};

/// A certificate, and whether a client that trusts the test authority should accept it.
struct CertificateCase
{
    const char *name;
    ServerCertificate certificate;
    bool trusted;
};

inline constexpr CertificateCase kCertificateCases[] = {
    {"ForThisHost", ServerCertificate::ForThisHost, true},
    {"ForAnotherHost", ServerCertificate::ForAnotherHost, false},
    {"Expired", ServerCertificate::Expired, false},
    {"SelfSigned", ServerCertificate::SelfSigned, false},
};

inline void PrintTo(const CertificateCase &certificateCase, std::ostream *out)
{
    *out << certificateCase.name;
}

/// While it lives, every connection opened by the code under test trusts the test authority, by
/// way of the default configuration that the code uses as it stands.
class TrustedTestAuthority final
{
public:
    TrustedTestAuthority();
    ~TrustedTestAuthority();

    TrustedTestAuthority(const TrustedTestAuthority &) = delete;
    TrustedTestAuthority &operator=(const TrustedTestAuthority &) = delete;

private:
    QSslConfiguration m_previous;
};

} // namespace orvelin::test
