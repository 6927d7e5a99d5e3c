#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace orvelin::devserver {

/// Reads the standard input a line at a time on the event thread, without blocking it. A line
/// longer than it keeps is dropped whole, up to its end. Once the input ends it reads no more.
class LineInput final : public QObject
{
    Q_OBJECT

public:
    LineInput();

    /// The most bytes that a line may have.
    static constexpr qsizetype kLongestLine = 64 * 1024;

signals:
    void lineRead(const QString &line);
    /// Once for each line that was longer than it keeps.
    void lineDropped();

private:
    void read();

    QSocketNotifier m_notifier;
    QByteArray m_pending;
    /// The start of the line being read was dropped; the rest is dropped up to its end.
    bool m_dropping = false;
};

} // namespace orvelin::devserver
