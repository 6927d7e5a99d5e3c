#pragma once

#include <QString>

namespace orvelin::SecurityModel {

/// SHA-256 of the UTF-8 of "<input>-<salt>", as 64 lower-case hexadecimal digits.
QString generateLoginToken(const QString &input, const QString &salt);

} // namespace orvelin::SecurityModel
