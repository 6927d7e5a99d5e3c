#pragma once

#include "platform/base/Literals.h"
#include "platform/media/MpvBareOptions.h"
#include "platform/media/MpvPictureOptions.h"

#include <QByteArray>
#include <QRect>
#include <QStringList>

#include <span>

namespace orvelin::bench {

/// The mpv program as it ships decodes on as many threads as it likes and scales through zimg.
/// Given the viewer's options for the picture, it does the same work as the viewer's engine.
/// Either way it runs neither scripts nor an on-screen display, as the viewer does not.
enum class MpvSettings { Shipped, Viewers };

/// The arguments that have the mpv program show `clip` in `place`, without sound. It prints only
/// its errors and what its X11 output says, which `usesSharedMemory` reads.
inline QStringList mpvArguments(MpvSettings settings, QRect place, const QString &clip)
{
    // Without a graphics card this is the cheapest way in which mpv can show the clip.
    QStringList arguments{u"--msg-level=all=error,vo/x11=info"_s, u"--vo=x11"_s,
                          u"--profile=sw-fast"_s, u"--ao=null"_s,
                          u"--geometry=%1x%2+%3+%4"_s.arg(place.width())
                              .arg(place.height())
                              .arg(place.x())
                              .arg(place.y())};
    const auto add = [&](std::span<const MpvOption> options) {
        for (const MpvOption &option : options)
            arguments.append(
                u"--%1=%2"_s.arg(QLatin1StringView(option.name), QLatin1StringView(option.value)));
    };
    add(kBareOptions);
    if (settings == MpvSettings::Viewers)
        add(kPictureOptions);
    arguments.append(clip);
    return arguments;
}

/// Whether the mpv program's output says that its X11 output ran and could put the picture in
/// shared memory, as the viewer's does. Without, mpv copies each frame through the X socket and
/// costs more: it takes shared memory only on displays numbered below 10.
inline bool usesSharedMemory(const QByteArray &output)
{
    return output.contains("[vo/x11]") && !output.contains("Shared memory not supported");
}

/// Why a comparison that mpv ran without shared memory has no ratio.
inline constexpr char kNoSharedMemory[] =
    "mpv's X11 output could not use shared memory, which it takes only on displays numbered below "
    "10, so the comparison would favour the viewer; no ratio\n";

} // namespace orvelin::bench
