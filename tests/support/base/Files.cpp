/*
 * Reads and writes whole files for tests: a failed open reads like an empty file, while a short
 * write adds a failure without stopping the test.
 */
#include "support/base/Files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orvelin::test {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "Cannot write " << qPrintable(path);
}

} // namespace orvelin::test
