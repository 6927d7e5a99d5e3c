#pragma once

#include "core/stores/Fields.h"
#include "core/stores/UnsavedChangeListener.h"
#include "platform/base/Store.h"

namespace orvelin {

/// Keeps a record in a store, field by field. It holds no copy, and a save is written at once. A
/// store that cannot be read or written is no error: the record simply keeps its values. Only a
/// change that the user made and that cannot be stored is reported, to the listener.
class RecordStore
{
public:
    /// `listener`, if any, outlives the store.
    explicit RecordStore(Store &store, UnsavedChangeListener *listener = nullptr)
        : m_store(store)
        , m_listener(listener)
    {}
    Q_DISABLE_COPY_MOVE(RecordStore)

    /// What the program keeps on its own. Entries that are no field of the record stay in the
    /// store.
    template <typename Record>
    void saveConfiguration(const Record &record)
    {
        m_store.merge(entriesOf(record));
    }

    /// The same for a change that the user made. False, and the listener is told, if it could
    /// not be stored.
    template <typename Record>
    bool saveUserChange(const Record &record)
    {
        const SaveResult result = m_store.merge(entriesOf(record));
        if (!result && m_listener)
            m_listener->changeNotSaved(result);
        return bool(result);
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
    UnsavedChangeListener *m_listener;
};

} // namespace orvelin
