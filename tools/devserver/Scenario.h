#pragma once

#include "platform/base/Value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvelin::devserver {

class Service;

/// Puts a listening service into the state that a scenario describes: a JSON object of answers,
/// channels, archive days, clock, accounts and control commands, which docs/devserver.md explains.
/// Returns what is wrong in one line, or nothing once all of it is in force.
std::optional<QString> applyScenario(Service &service, const QByteArray &json);
/// The same, from a file.
std::optional<QString> loadScenario(Service &service, const QString &path);

/// Replaces "{base}" in a text with the address under which the service publishes documents, so
/// that a scenario can name one of them.
Value withAddresses(const Value &value, const Service &service);

} // namespace orvelin::devserver
