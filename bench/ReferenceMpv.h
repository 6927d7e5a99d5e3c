#pragma once

#include "platform/base/Literals.h"
#include "platform/media/MpvPictureOptions.h"

#include <QRect>
#include <QStringList>

namespace orvelin::bench {

/// The mpv program as it ships decodes on as many threads as it likes and scales through zimg.
/// Given the viewer's options for the picture, it does the same work as the viewer's engine.
enum class MpvSettings { Shipped, Viewers };

/// The arguments that have the mpv program show `clip` in `place`, without sound.
inline QStringList mpvArguments(MpvSettings settings, QRect place, const QString &clip)
{
    // Without a graphics card this is the cheapest way in which mpv can show the clip.
    QStringList arguments{u"--no-config"_s,
                          u"--really-quiet"_s,
                          u"--vo=x11"_s,
                          u"--profile=sw-fast"_s,
                          u"--ao=null"_s,
                          u"--geometry=%1x%2+%3+%4"_s.arg(place.width())
                              .arg(place.height())
                              .arg(place.x())
                              .arg(place.y())};
    if (settings == MpvSettings::Viewers) {
        for (const MpvOption &option : kPictureOptions)
            arguments.append(
                u"--%1=%2"_s.arg(QLatin1StringView(option.name), QLatin1StringView(option.value)));
    }
    arguments.append(clip);
    return arguments;
}

} // namespace orvelin::bench
