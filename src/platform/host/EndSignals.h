#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace orvelin {

/// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) into `received` on the
/// event thread. The handler only writes the signal's number to a pipe. Once the first has been
/// heard, the three get their default action back, so that a second ends the process at once.
/// Only one may exist at a time; it gives the signals back their default action when it goes.
class EndSignals final : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signal);

private:
    void drain();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_heard = false;
};

} // namespace orvelin
