#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// The interface language. Texts themselves are read with qtTrId(), which gives the id where there
/// is no text.
namespace orvelin::Texts {

/// Switches to "lt_LT", "en_US", "ru_RU" or "ro_RO". Any other locale changes nothing.
void setLocale(const QString &locale);
QString locale();
/// 0 Lithuanian, 1 English, 2 Russian, 3 Romanian.
int id();

/// The text of an id that is only known at run time.
QString text(const QString &id);

/// Calls `relabel` now, and after every switch of language for as long as `owner` lives.
void follow(const QObject *owner, std::function<void()> relabel);

} // namespace orvelin::Texts
