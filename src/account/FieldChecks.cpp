#include "account/FieldChecks.h"

#include "platform/base/Literals.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

namespace orvelin::FieldChecks {

namespace {

bool hasForbiddenCharacter(const QString &text)
{
    static const QRegularExpression forbidden(uR"([\s\x00-\x1f()<>,;:\\"\[\]])"_s);
    return text.contains(forbidden);
}

bool isDomainLabel(const QString &label)
{
    static const QRegularExpression pattern(uR"(^[\p{L}\d]([\p{L}\d-]*[\p{L}\d])?$)"_s);
    return label.contains(pattern);
}

QString domainError(const QString &domain)
{
    if (domain.startsWith(u'[') && domain.endsWith(u']')) {
        // QHostAddress also takes shorthands such as "10.1".
        const QString address = domain.sliced(1).chopped(1);
        const bool complete = address.contains(u':') || address.count(u'.') == 3;
        return complete && !QHostAddress(address).isNull()
                   ? QString()
                   : qtTrId("register.invalidIPDomainError");
    }
    if (hasForbiddenCharacter(domain))
        return qtTrId("register.invalidCharError");
    if (!domain.contains(u'.'))
        return qtTrId("register.missingPrdInDomain");
    if (domain.contains(".."_L1))
        return qtTrId("register.invalidPrdsInDomain");

    const QStringList labels = domain.split(u'.');
    if (labels.last().size() < 2 || !std::ranges::all_of(labels, isDomainLabel))
        return qtTrId("register.invalidDomainError");
    return {};
}

} // namespace

QString emailError(const QString &text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return qtTrId("register.requiredError");

    const QStringList parts = address.split(u'@');
    if (parts.size() == 1)
        return qtTrId("register.missingAtSignError");
    if (parts.size() > 2)
        return qtTrId("register.tooManyAtSignsError");
    if (parts[0].isEmpty())
        return qtTrId("register.missingUsernameError");
    if (hasForbiddenCharacter(parts[0]) || parts[0].startsWith(u'.'))
        return qtTrId("register.invalidCharError");
    return domainError(parts[1]);
}

QString lengthError(const QString &text, const LengthRule &rule)
{
    if (text.isEmpty())
        return qtTrId("register.requiredError");
    if (text.trimmed().size() < rule.minimum)
        return qtTrId(rule.tooShortKey);
    return text.size() > rule.maximum ? qtTrId(rule.tooLongKey) : QString();
}

} // namespace orvelin::FieldChecks
