#pragma once

#include "core/widgets/ProgressBar.h"
#include "platform/base/Clock.h"
#include "platform/ui/Label.h"
#include "stream/QivStreamSourceTest.h"

#include <QWidget>

namespace orvelin {

/// "267 kbps". `elapsed` must be above 0.
QString throughputText(qint64 bytes, Clock::Duration elapsed);

/// One measuring connection of the speed test, and its results. The connection ends with the row.
class ConnectionRow final : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionRow(int workerNdx, QWidget *parent = nullptr);

    /// Ends the last measurement if it still runs, and asks for `sequenceCount` sequences.
    void start(QivStreamResource resource, int sequenceCount);
    /// Leaves the results as they are.
    void stop() { m_sstest.init(); }
    /// `total` is the number of sequences that fills the bar.
    void showProgress(Clock::Duration elapsed, int total);
    /// The payload of the sequences of the last measurement.
    qint64 bytesReceived() const { return m_sstest.getBytesReceived(); }

    Label *const laRcvDur;
    Label *const laSpeed;
    Label *const laSeq;
    ProgressBar *const prgBar;

signals:
    void sequenceReceived();
    void bytesRead(qsizetype count);

private:
    const int m_workerNdx;
    int m_seqsReceived = 0;
    QivStreamSourceTest m_sstest;
};

} // namespace orvelin
