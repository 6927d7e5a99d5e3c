#pragma once

#include "platform/base/Timer.h"
#include "platform/media/FlvScanner.h"
#include "platform/media/MediaEngine.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace orvelin::test {

/// Plays FLV time stamps on the injected clock without decoding anything: it flows while it has
/// media ahead, stalls when it has none and ends with its feed. An address is only recorded. A test
/// may also emit the engine's signals itself.
class FakeEngine final : public MediaEngine
{
public:
    FakeEngine();
    ~FakeEngine() override;

    void openFeed(std::shared_ptr<ByteFeed> feed) override;
    void openAddress(const QUrl &url) override;
    void close() override;
    void setPaused(bool on) override { paused = on; }
    void seek(double seconds) override { soughtTo = seconds; }
    void setVolume(double level) override { volume = level; }
    void setBufferTime(double) override {}
    QWidget *surface() override { return m_surface; }
    bool isAccelerated() const override { return accelerated; }
    void setHardwareDecoding(bool) override {}

    bool isOpen() const { return m_feed || !address.isEmpty(); }

    QUrl address;
    int openCount = 0;
    bool paused = true;
    std::optional<double> soughtTo;
    double volume = 1;
    bool accelerated = false;

private:
    void tick();
    void readFeed();

    QPointer<QWidget> m_surface = new QWidget;
    Timer m_ticker;
    std::shared_ptr<ByteFeed> m_feed;
    FlvScanner m_scanner;
    std::optional<Timer::Duration> m_position;
    Timer::Duration m_end{0};
    bool m_flowing = false;
};

} // namespace orvelin::test
