#pragma once

#include "core/stores/Fields.h"
#include "core/stores/UnsavedChangeListener.h"
#include "platform/base/Store.h"

namespace orvelin {

/// Keeps a record in a store, field by field, and writes a save at once. A store that cannot be
/// read or written is no error: the record simply keeps its values. It holds no copy but of a
/// change that the user made and that could not be stored: that is reported to the listener, stays
/// in force for the run, for every reader, and goes to the store with the next save that succeeds.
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
        write(entriesOf(record), Origin::Program);
    }

    /// The same for a change that the user made. False, and the listener is told, if it could
    /// not be stored.
    template <typename Record>
    bool saveUserChange(const Record &record)
    {
        const SaveResult result = write(entriesOf(record), Origin::User);
        if (!result && m_listener)
            m_listener->changeNotSaved(result);
        return bool(result);
    }

    /// Fields that were never saved keep their values.
    template <typename Record>
    void loadConfiguration(Record &record) const
    {
        ValueRecord entries = m_store.load();
        entries.insert(m_unsaved);
        restoreFields(record, entries);
    }

    /// A new record with whatever has been saved.
    template <typename Record>
    Record load() const
    {
        Record record;
        loadConfiguration(record);
        return record;
    }

    void clearConfiguration()
    {
        m_unsaved.clear();
        m_store.save({});
    }
    bool canWrite() { return bool(write({}, Origin::Program)); }

private:
    enum class Origin { Program, User };

    SaveResult write(const ValueRecord &entries, Origin origin)
    {
        ValueRecord all = m_unsaved;
        all.insert(entries);
        const SaveResult result = m_store.merge(all);
        if (result)
            m_unsaved.clear();
        else if (origin == Origin::User)
            m_unsaved = all;
        else
            overwriteUnsaved(entries);
        return result;
    }

    /// What the program itself could not store is lost, as it always was, but it is newer than
    /// the user's own unstored change of the same field.
    void overwriteUnsaved(const ValueRecord &entries)
    {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (m_unsaved.contains(entry.key()))
                m_unsaved.insert(entry.key(), entry.value());
        }
    }

    Store &m_store;
    UnsavedChangeListener *m_listener;
    /// Written, but not yet stored.
    ValueRecord m_unsaved;
};

} // namespace orvelin
