#pragma once

#include "platform/host/Desktop.h"

#include <QList>

namespace orvelin::test {

/// Notes what would have ended the test's process or reached its session.
struct FakeDesktop final : Desktop
{
    void quit() override { ++quits; }
    void restart() override { ++restarts; }
    void openInBrowser(const QUrl &address, std::function<void()> unopened) override
    {
        opened.append(address);
        unopenedNews.append(std::move(unopened));
    }
    void setKeepScreenOn(bool on) override { screenKeptOn = on; }

    int quits = 0;
    int restarts = 0;
    QList<QUrl> opened;
    /// What a browser that fails would call, for each address in turn.
    QList<std::function<void()>> unopenedNews;
    bool screenKeptOn = false;
};

} // namespace orvelin::test
