#pragma once

#include "core/ServiceClient.h"
#include "platform/base/Clock.h"

#include <QWidget>

#include <array>

namespace orvelin {

class Button;
class ConnectionRow;
class JexCombobox;
class KeyEvent;
class Label;
class NumberStepper;
class UserPanelController;

/// Measures how fast a chosen stream server delivers what the player loaded last. It is a tool for
/// the service's staff, so its texts are not translated. It asks for the servers when it is made.
class UserPanelSpeedtestTab final : public QWidget
{
    Q_OBJECT

public:
    UserPanelSpeedtestTab(const CoreContext &core, UserPanelController &controller,
                          QWidget *parent = nullptr);

    void focusPageControl();
    void closeConnections();

    JexCombobox *const cbServers;
    JexCombobox *const cbProto;
    NumberStepper *const nsSeqCount;
    NumberStepper *const nsThrCount;
    Button *const btnTest;
    const std::array<ConnectionRow *, 3> connections;
    /// Of the shown connections together.
    Label *const laAvgSpeed;
    /// Of the first connection.
    Label *const laByteReceived;

private:
    void buildLayout();
    void initServerList();
    void start();
    void showProgress(ConnectionRow &connection);
    void showConnections();
    void clearIndicators();
    void focusControl(KeyEvent &event);

    UserPanelController &m_controller;
    ServiceClient m_mainDM;
    Clock::Duration m_startTime{0};
    qint64 m_bytesReceived = 0;
};

} // namespace orvelin
