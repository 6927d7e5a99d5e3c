#pragma once

#include <QString>

namespace orvelin::GlobalFuncs {

/// The text of a key known only at run time. What is no key, such as a ready text, comes back as
/// it is.
QString localizeString(const QString &key);

/// "Connection error #71": `site` tells support which call failed.
QString connectionError(QAnyStringView site);

/// The language that the page forces, where it forces one, else the user's.
int getLanguageID(int forcedID, int userID);

/// By currency zone: 1 is the euro, 2 the pound, any other the US dollar.
QString getCurrencySymbol(int zone);
QString getCurrencyName(int zone);

constexpr int booleanToInt(bool value)
{
    return value ? 1 : 0;
}

/// The address up to and including its last "/", without empty path segments.
QString cleanupAppURL(const QString &address);

} // namespace orvelin::GlobalFuncs
