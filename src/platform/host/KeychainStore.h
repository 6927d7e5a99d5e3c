#pragma once

#include "platform/base/FileStore.h"
#include "platform/base/Literals.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace orvelin {

/// A store that lives as one entry in the system's keychain. It is read once, when it is opened;
/// saves go out in the background, and the destructor waits for them. Whatever the keychain
/// refuses is kept in the owner-only file instead, and moves over at the next opening.
class KeychainStore final : public QObject, public Store
{
public:
    /// Long enough to type the password of a locked keychain.
    static constexpr std::chrono::milliseconds kReadPatience = 30s;

    /// Null if no keychain answers within `patience`. It waits for the answer, so call it before
    /// any screen exists.
    static std::unique_ptr<KeychainStore> open(const FileStore &file,
                                               std::chrono::milliseconds patience = kReadPatience);
    ~KeychainStore() override;

    ValueRecord load() const override { return m_entries; }
    SaveResult save(const ValueRecord &entries) override;

private:
    KeychainStore(FileStore file, ValueRecord entries);

    FileStore m_file;
    ValueRecord m_entries;
    int m_pendingWrites = 0;
};

} // namespace orvelin
