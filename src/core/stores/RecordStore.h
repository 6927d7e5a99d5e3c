#pragma once

#include "core/stores/Fields.h"
#include "platform/base/Store.h"

namespace orvelin {

/// Keeps a record in a store, field by field. It holds no copy, and a save is written at once. A
/// store that cannot be read or written is no error: the record simply keeps its values.
class RecordStore
{
public:
    explicit RecordStore(Store &store)
        : m_store(store)
    {}
    Q_DISABLE_COPY_MOVE(RecordStore)

    /// Entries that are no field of the record stay in the store.
    template <typename Record>
    void saveConfiguration(const Record &record)
    {
        m_store.merge(entriesOf(record));
    }

    /// Fields that were never saved keep their values.
    template <typename Record>
    void loadConfiguration(Record &record) const
    {
        restoreFields(record, m_store.load());
    }

    /// A new record with whatever has been saved.
    template <typename Record>
    Record load() const
    {
        Record record;
        loadConfiguration(record);
        return record;
    }

    void clearConfiguration() { m_store.save({}); }
    bool canWrite() { return bool(m_store.merge({})); }

private:
    Store &m_store;
};

} // namespace orvelin
