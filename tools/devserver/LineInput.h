#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace orvelin::devserver {

/// Reads the standard input a line at a time on the event thread, without blocking it. Once the
/// input ends it reads no more.
class LineInput final : public QObject
{
    Q_OBJECT

public:
    LineInput();

signals:
    void lineRead(const QString &line);

private:
    void read();

    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

} // namespace orvelin::devserver
