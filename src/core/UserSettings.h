/*
 * Binds the record store to one file with a fixed name in the given data directory, and owns the
 * FileStore that stands for it.
 */
#pragma once

#include "core/stores/RecordStore.h"
#include "platform/base/FileStore.h"
#include "platform/base/Literals.h"

namespace orvelin {

/// The store of the SettingsModel.
class UserSettings final : public RecordStore
{
public:
    static constexpr auto fileName = "asp32mfwo91ej24znaj4xs"_L1;

    explicit UserSettings(const QString &dataDir, UnsavedChangeListener *listener = nullptr)
        : RecordStore(m_file, listener)
        , m_file(dataDir, fileName)
    {}

private:
    FileStore m_file;
};

} // namespace orvelin
