#pragma once

#include "core/AlertDialog.h"
#include "platform/base/Timer.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace orvelin {

class MiscSettingsStorage;

/// An information box that counts seconds down in its title and then closes itself. The count goes
/// on, and the handler still runs, if someone else removes the box.
class AlertTimed final : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        std::chrono::seconds duration{1};
        QString message{};
        QString title{};
        /// Stands before the count. All open alerts show that of the latest.
        QString closeMessage{};
        /// Where given, `autoPlayLastItem` is set and saved there before the handler runs.
        MiscSettingsStorage *autoPlayMark = nullptr;
        int flags = AlertDialog::OK;
        const QWidget *parent = nullptr;
        QIcon icon{};
        int defaultButtonFlag = AlertDialog::OK;
    };

    /// Gets the chosen button, or nothing when the time ran out.
    using CloseHandler = std::function<void(std::optional<int> detail)>;

    /// The alert deletes itself when it has closed. `closeHandler` runs once, unless `receiver` has
    /// gone by then.
    static AlertTimed *show(const Options &options, const QObject *receiver = nullptr,
                            CloseHandler closeHandler = {});

private:
    AlertTimed(const Options &options, const QObject *receiver, CloseHandler closeHandler);

    QString countingTitle() const;
    void tick();
    void finish(std::optional<int> detail);

    QString m_title;
    std::chrono::seconds m_remaining;
    MiscSettingsStorage *m_autoPlayMark;
    QPointer<const QObject> m_receiver;
    CloseHandler m_closeHandler;
    QPointer<AlertDialog> m_box;
    Timer m_timer{Timer::Repeating, 1s, [this] { tick(); }};
};

} // namespace orvelin
