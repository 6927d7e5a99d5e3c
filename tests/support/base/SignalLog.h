#pragma once

#include <QList>
#include <QObject>

#include <tuple>

namespace orvelin::test {

/// Records each emission of a signal with its typed arguments: `SignalLog log(&timer,
/// &Timer::timeout);`. A signal of one argument is kept as that argument, any other as a tuple.
template <typename... Args>
class SignalLog final
{
    template <typename... Ts>
    struct EntryOf
    {
        using Type = std::tuple<Ts...>;
    };
    template <typename T>
    struct EntryOf<T>
    {
        using Type = T;
    };

public:
    using Entry = typename EntryOf<std::decay_t<Args>...>::Type;

    template <typename Sender, typename Owner>
    SignalLog(const Sender *sender, void (Owner::*signal)(Args...))
    {
        QObject::connect(sender, signal, &m_context,
                         [this](Args... args) { m_entries.append(Entry(args...)); });
    }

    qsizetype count() const { return m_entries.size(); }
    const QList<Entry> &entries() const { return m_entries; }
    const Entry &last() const { return m_entries.last(); }
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    QObject m_context;
};

} // namespace orvelin::test
