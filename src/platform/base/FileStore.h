#pragma once

#include "platform/base/Store.h"

namespace orvelin {

/// The store "<directory>/<name>.json", readable by its owner only. It keeps no copy: every call
/// goes to the file, which a save replaces atomically. A damaged file is set aside.
class FileStore final : public Store
{
public:
    FileStore(const QString &directory, const QString &name);

    ValueRecord load() const override;
    bool save(const ValueRecord &entries) override;

    QString path() const { return m_path; }

private:
    void setAside() const;

    QString m_path;
};

} // namespace orvelin
