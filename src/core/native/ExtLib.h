#pragma once

#include "core/native/ExtensionWrapper.h"

namespace orvelin {

/// The device's native extension: remote-control keys, keep-screen-on, the package download, exit
/// and restart. Each wrapper has a context of its own and hears only that one's statuses.
class ExtLib final : public ExtensionWrapper
{
public:
    explicit ExtLib(Host &host);

    /// Replaces the one function that gets the statuses.
    void hookStatusEvent(StatusHook hook) { setHook(std::move(hook)); }

    std::optional<Value> setKeepAwake(bool on) { return call(u"setKeepAwake", {on}); }
    bool setKeepScreenOn(bool on) { return send(u"setKeepScreenOn", {on}); }

    std::optional<QString> createApkUpdater(const QString &address);
    /// Progress comes as the statuses "UPL", "UPB" and "UPS".
    std::optional<int> downloadApk() { return askNumber(u"downloadApk"); }
    std::optional<int> installApk() { return askNumber(u"installApk"); }
    std::optional<int> getUpdaterStatus() { return askNumber(u"getUpdaterStatus"); }
    std::optional<int> getUpdaterNewApkLen() { return askNumber(u"getUpdaterNewApkLen"); }
    std::optional<int> getUpdaterDownloadBytes() { return askNumber(u"getUpdaterDownloadBytes"); }
    std::optional<int> getPermForDnld() { return askNumber(u"getPermForDnld"); }
    std::optional<int> checkPermissions() { return askNumber(u"checkPermissions"); }

    // For checking that the extension answers at all.
    bool testFunction() { return send(u"testFunction"); }
    std::optional<bool> invertBoolean(bool value);
    std::optional<int> sumInts(int first, int second)
    {
        return askNumber(u"sumInts", {first, second});
    }
};

} // namespace orvelin
