/*
 * Measures the throughput from a chosen server over one to three parallel connections. The
 * constructor asks for the server list, which fills when the answer arrives. start() stops the
 * playback, takes a copy of the player's resource, puts the chosen server and transport into it
 * and starts the rows against one common start time. Each sequence that a row receives then leads
 * to showProgress(), which updates that row and the average. Changing a control clears the average
 * but does not end a running test; closeConnections() does.
 */
#include "userpanel/UserPanelSpeedtestTab.h"

#include "controls/FormKeys.h"
#include "controls/JexCombobox.h"
#include "platform/media/MediaElement.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "userpanel/UserPanelController.h"
#include "userpanel/speedtest/ConnectionRow.h"
#include "userpanel/speedtest/NumberStepper.h"

#include <QBoxLayout>

#include <span>

namespace orvelin {
namespace {

// The list shows the label alone. Its selected position picks the entry in kTransports, so both
// must keep the same order.
struct TransportChoice
{
    QLatin1StringView label;
    bool useHttpHeader;
    bool useUrlStream;
};

constexpr TransportChoice kTransports[] = {
    {"AS"_L1, false, false},
    {"BS"_L1, true, false},
    {"GS"_L1, true, true},
};

// Counts for each connection, not for the test: 3 connections at 30 make 90 sequences.
constexpr NumberStepper::Range kSequences{.minimum = 10, .maximum = 120, .step = 5, .initial = 30};
// The maximum must not exceed the number of rows, because the count is used to take that many from
// the start of the array.
constexpr NumberStepper::Range kConnections{.minimum = 1, .maximum = 3, .step = 1, .initial = 1};

} // namespace

UserPanelSpeedtestTab::UserPanelSpeedtestTab(const CoreContext &core,
                                             UserPanelController &controller, QWidget *parent)
    : QWidget(parent)
    , cbServers(new JexCombobox(this))
    , cbProto(new JexCombobox(this))
    , nsSeqCount(new NumberStepper(kSequences, this))
    , nsThrCount(new NumberStepper(kConnections, this))
    , btnTest(new Button(u"Start"_s, "greenButton", this))
    , connections{new ConnectionRow(0, this), new ConnectionRow(1, this),
                  new ConnectionRow(2, this)}
    , laAvgSpeed(new Label({}, "speedtestResults", this))
    , laByteReceived(new Label({}, "defaultSetsAndSubs", this))
    , m_controller(controller)
    , m_mainDM(core)
{
    QList<JexCombobox::Item> transports;
    for (const TransportChoice &transport : kTransports)
        transports.append({transport.label, {}, {}});
    cbProto->setItems(transports);
    buildLayout();
    // Hides the second and third rows at first, as the initial count is 1.
    showConnections();

    connect(cbServers, &JexCombobox::change, this, &UserPanelSpeedtestTab::clearIndicators);
    connect(cbProto, &JexCombobox::change, this, &UserPanelSpeedtestTab::clearIndicators);
    connect(nsSeqCount, &NumberStepper::change, this, &UserPanelSpeedtestTab::clearIndicators);
    // showConnections() clears the average too, so this control needs no connection to
    // clearIndicators().
    connect(nsThrCount, &NumberStepper::change, this, &UserPanelSpeedtestTab::showConnections);
    connect(btnTest, &Button::clicked, this, &UserPanelSpeedtestTab::start);
    for (ConnectionRow *connection : connections) {
        connect(connection, &ConnectionRow::sequenceReceived, this,
                [this, connection] { showProgress(*connection); });
    }
    // Only the first row feeds this counter. The average does not use it; it asks the shown rows
    // for their bytes.
    connect(connections.front(), &ConnectionRow::bytesRead, this, [this](qsizetype count) {
        m_bytesReceived += count;
        laByteReceived->setText(QString::number(m_bytesReceived));
    });
    FormKeys::clickOnEnter({btnTest}, FormKeys::OtherKeyUps::Pass);
    Keys::onDown(this, this, &UserPanelSpeedtestTab::focusControl);

    // Registered before the request is sent, so that the answer cannot come too early.
    m_mainDM.onLoaded(MainDM::OPN_getServerListForTest, this,
                      [this](const Value &) { initServerList(); });
    m_mainDM->getServerListForTest(1);
}

void UserPanelSpeedtestTab::buildLayout()
{
    Style::setName(this, "SettingsTabContent");
    Style::setName(cbServers, "settingComboBox");
    Style::setName(cbProto, "settingComboBox");
    // A long server label must not widen the row: the list ignores its size hint and, as the one
    // control with a stretch factor, takes the width that is left.
    cbServers->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cbProto->setFixedWidth(62);
    btnTest->setFixedSize(110, 30);
    const auto caption = [](const QString &text) { return new Label(text, "defaultSetsAndSubs"); };

    auto *controls = new QHBoxLayout;
    controls->setSpacing(6);
    const std::pair<QString, QWidget *> captioned[] = {{u"Srv:"_s, cbServers},
                                                       {u"Prot: "_s, cbProto},
                                                       {u"Seqs:"_s, nsSeqCount},
                                                       {u"Strms:"_s, nsThrCount}};
    for (const auto &[text, control] : captioned) {
        controls->addWidget(caption(text));
        controls->addWidget(control, control == cbServers ? 1 : 0);
        controls->addSpacing(12);
    }
    controls->addWidget(btnTest);

    auto *totals = new QHBoxLayout;
    totals->setContentsMargins(16, 6, 16, 0);
    totals->addWidget(caption(u"Average Speed: "_s));
    totals->addWidget(laAvgSpeed, 1);
    totals->addWidget(laByteReceived);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addLayout(controls);
    column->addSpacing(10);
    for (ConnectionRow *connection : connections)
        column->addWidget(connection);
    column->addLayout(totals);
    column->addStretch();
}

void UserPanelSpeedtestTab::focusPageControl()
{
    Focus::showIndicator();
    Focus::set(btnTest);
}

// Covers the hidden rows too: lowering the number of streams during a test hides a row but does
// not stop it.
void UserPanelSpeedtestTab::closeConnections()
{
    for (ConnectionRow *connection : connections)
        connection->stop();
}

void UserPanelSpeedtestTab::initServerList()
{
    QList<JexCombobox::Item> servers;
    // If there is no data, the list is emptied.
    for (const Value &row : m_mainDM->getServerListForTestData().value_or(ValueList())) {
        const QString label =
            u"%1 [%2]"_s.arg(row[u"LABEL"_s].toString(), row[u"SHORT_LABEL"_s].toString());
        // The address goes in as the item's data, where start() reads it; the label is only for
        // display.
        servers.append({label, row[u"IP_ADDR"_s].toString(), {}});
    }
    cbServers->setItems(servers);
}

void UserPanelSpeedtestTab::start()
{
    // With no server selected nothing happens, and the playback goes on.
    if (cbServers->selectedIndex() < 0)
        return;
    clearIndicators();
    // getResource() returns a reference to the controller's own resource, so the copy is made
    // before stopPlayback() can affect it. The changes below then stay within the test.
    QivStreamResource resource = m_controller.getResource().clone();
    m_controller.stopPlayback();
    if (resource.mediaElement)
        resource.mediaElement->stop();
    // There is no main server before the player's first load, and so no resource to base a test
    // on.
    if (resource.mainServer_.isEmpty())
        return;

    const TransportChoice &transport = kTransports[cbProto->selectedIndex()];
    resource.mainServer_ = cbServers->selectedData().toString();
    resource.isDynamic = false;
    resource.useHttpHeader = transport.useHttpHeader;
    resource.useUrlStream = transport.useUrlStream;

    // The time and the counter are reset before the first row starts, since its reports are
    // measured against them.
    m_startTime = Clock::uptime();
    m_bytesReceived = 0;
    laByteReceived->setText({});
    for (ConnectionRow *connection : std::span(connections).first(nsThrCount->value()))
        connection->start(resource, nsSeqCount->value());
}

void UserPanelSpeedtestTab::showProgress(ConnectionRow &connection)
{
    const Clock::Duration elapsed = Clock::uptime() - m_startTime;
    connection.showProgress(elapsed, nsSeqCount->value());
    // No rate can be given before any time has passed.
    if (elapsed <= 0ms)
        return;
    qint64 bytes = 0;
    // Two shown rows with 3,000,000 and 2,000,000 bytes after 4 seconds give 5,000,000 bytes over
    // 4 seconds, not the mean of two separate rates.
    for (const ConnectionRow *shown : std::span(connections).first(nsThrCount->value()))
        bytes += shown->bytesReceived();
    laAvgSpeed->setText(throughputText(bytes, elapsed));
}

void UserPanelSpeedtestTab::showConnections()
{
    clearIndicators();
    // With a count of 2, rows 0 and 1 are shown and row 2 is hidden.
    for (int i = 0; i < std::ssize(connections); ++i)
        connections[i]->setVisible(i < nsThrCount->value());
}

// Leaves the byte counter as it is; start() resets that one.
void UserPanelSpeedtestTab::clearIndicators()
{
    laAvgSpeed->setText({});
}

void UserPanelSpeedtestTab::focusControl(KeyEvent &event)
{
    // Stops every key here, including those that the code below does not use.
    event.stopPropagation();
    // While a list is open the focus must not move away from it.
    if (const JexCombobox *combo = JexCombobox::around(event.target()); combo && combo->isOpen())
        return;
    if (event.key() == Key::Left)
        Focus::previous();
    else if (event.key() == Key::Right)
        Focus::next();
}

} // namespace orvelin
