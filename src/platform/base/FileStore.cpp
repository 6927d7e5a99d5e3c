#include "platform/base/FileStore.h"

#include "platform/base/Literals.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace orvelin {
namespace {

/// Far above any store of ours; what is larger was not written by this program.
constexpr qint64 kLargestStore = 16 << 20;

} // namespace

FileStore::FileStore(const QString &directory, const QString &name)
    : m_path(QDir(directory).filePath(name + ".json"_L1))
{}

ValueRecord FileStore::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kLargestStore));
    if (!document.isObject()) {
        setAside();
        return {};
    }
    return Value::fromJson(document.object()).toRecord();
}

bool FileStore::save(const ValueRecord &entries)
{
    QSaveFile file(m_path);
    const QByteArray json = QJsonDocument(Value(entries).toJson().toObject()).toJson();
    const bool saved = QDir().mkpath(QFileInfo(m_path).path()) && file.open(QIODevice::WriteOnly)
                       && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                       && file.write(json) == json.size() && file.commit();
    if (!saved)
        qWarning("Cannot write %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
    return saved;
}

void FileStore::setAside() const
{
    QString aside = m_path + ".damaged"_L1;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = m_path + ".damaged-"_L1 + QString::number(n);
    if (QFile::rename(m_path, aside))
        qWarning("%s is damaged and was moved to %s", qPrintable(m_path), qPrintable(aside));
}

} // namespace orvelin
