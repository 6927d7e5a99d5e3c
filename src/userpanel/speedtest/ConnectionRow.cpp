/*
 * Runs one test stream and shows its results. start() clears the row and sends the request, after
 * which the stream's callbacks count sequences and pass the news on as signals. The callbacks
 * leave the labels alone: these change only when the owner calls showProgress() with the elapsed
 * time.
 */
#include "userpanel/speedtest/ConnectionRow.h"

#include "platform/base/Literals.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr int kResultWidth = 130;
constexpr int kBarHeight = 12;

} // namespace

// For example, 50,000 bytes in 1,500 ms are 400,000 bits, or 266.7 per millisecond, shown as "267
// kbps".
QString throughputText(qint64 bytes, Clock::Duration elapsed)
{
    // Bits in a millisecond are kilobits in a second.
    return u"%1 kbps"_s.arg(qRound64(double(bytes) * 8 / double(elapsed.count())));
}

ConnectionRow::ConnectionRow(int workerNdx, QWidget *parent)
    : QWidget(parent)
    , laRcvDur(new Label(u"15 secs"_s, "speedtestResults", this))
    , laSpeed(new Label(u"1.7 Mbps"_s, "speedtestResults", this))
    , laSeq(new Label(u"0"_s, "speedtestResults", this))
    , prgBar(new ProgressBar(this))
    , m_workerNdx(workerNdx)
{
    Style::setName(this, "SettingsBoxContent");
    Style::setName(prgBar, "defaultSetsAndSubs");
    prgBar->setFixedHeight(kBarHeight);
    // Fixed widths keep the rest of the line from shifting as the numbers grow.
    laRcvDur->setFixedWidth(kResultWidth);
    laSpeed->setFixedWidth(kResultWidth);

    auto *results = new QHBoxLayout;
    // Created without a parent; the row adopts it when the layout is added to the column below.
    results->addWidget(new Label(u"Receive duration: "_s, "defaultSetsAndSubs"));
    results->addWidget(laRcvDur);
    results->addWidget(new Label(u"Speed:"_s, "defaultSetsAndSubs"));
    results->addWidget(laSpeed);
    results->addStretch();
    results->addWidget(laSeq);

    auto *progress = new QHBoxLayout;
    progress->addWidget(new Label(u"Received %"_s, "note"));
    progress->addWidget(prgBar, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    column->addLayout(results);
    column->addLayout(progress);

    // Counts before it signals, so a slot that calls showProgress() already sees this sequence
    // included.
    m_sstest.onSeqReceivedCB = [this](int) {
        ++m_seqsReceived;
        emit sequenceReceived();
    };
    m_sstest.onBytesReceivedCB = [this](qsizetype count) { emit bytesRead(count); };
}

void ConnectionRow::start(QivStreamResource resource, int sequenceCount)
{
    m_seqsReceived = 0;
    for (Label *result : {laRcvDur, laSpeed, laSeq})
        result->setText({});
    prgBar->setProgress(0, sequenceCount);

    // The resource is this call's own copy, so the worker number does not reach the caller's.
    resource.workerNdx = m_workerNdx;
    m_sstest.setSequenceCountPerRequest(sequenceCount);
    m_sstest.prepareAndStart_(resource, true);
}

void ConnectionRow::showProgress(Clock::Duration elapsed, int total)
{
    laSeq->setText(QString::number(m_seqsReceived));
    prgBar->setProgress(m_seqsReceived, total);
    laRcvDur->setText(u"%1 ms"_s.arg(elapsed.count()));
    // At 0 ms the division would have no meaning, so the speed keeps its last text, which is empty
    // right after start().
    if (elapsed > 0ms)
        laSpeed->setText(throughputText(bytesReceived(), elapsed));
}

} // namespace orvelin
