#pragma once

#include <QByteArray>
#include <QString>

namespace orvelin::test {

/// Empty if the file cannot be read.
QByteArray readFile(const QString &path);
/// Fails the test if the file cannot be written.
void writeFile(const QString &path, const QByteArray &content);

} // namespace orvelin::test
