#include "core/funcs/Wording.h"

#include "core/GlobalConsts.h"
#include "platform/base/Texts.h"

#include <QStringList>

namespace orvelin::GlobalFuncs {

namespace {

struct Currency
{
    QStringView symbol;
    QStringView name;
};

Currency currencyOf(int zone)
{
    switch (zone) {
    case 1:
        return {u"€", u"EUR"};
    case 2:
        return {u"£", u"GBP"};
    default:
        return {u"$", u"USD"};
    }
}

} // namespace

QString localizeString(const QString &key)
{
    const QString text = Texts::text(key);
    return text.isEmpty() ? key : text;
}

QString connectionError(QAnyStringView site)
{
    return qtTrId("app.connectionError") + " #"_L1 + site.toString();
}

int getLanguageID(int forcedID, int userID)
{
    return forcedID > GlobalConsts::VALUE_NOT_SET ? forcedID : userID;
}

QString getCurrencySymbol(int zone)
{
    return currencyOf(zone).symbol.toString();
}

QString getCurrencyName(int zone)
{
    return currencyOf(zone).name.toString();
}

QString cleanupAppURL(const QString &address)
{
    QStringList pieces = address.split(u'/');
    if (pieces.size() <= 2)
        return {};
    pieces.first() += u'/';
    pieces.removeLast();
    pieces.removeAll(QString());
    return pieces.join(u'/') + u'/';
}

} // namespace orvelin::GlobalFuncs
