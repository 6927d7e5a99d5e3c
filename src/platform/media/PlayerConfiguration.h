#pragma once

#include "platform/base/Value.h"
#include "platform/media/ScaleMode.h"

#include <QColor>
#include <QStringList>

#include <chrono>

namespace orvelin {

enum class ControlBarKind { Desktop, DoubleLight, DoubleRed, Smartphone, Tablet };
enum class ControlBarMode { None, Docked, Floating };

/// How the player's chrome looks and behaves. The hosting page sets a field through the argument
/// of the same name; docs/player.md lists the values.
struct PlayerConfiguration
{
    ControlBarKind controlBarType = ControlBarKind::DoubleRed;
    ControlBarMode controlBarMode = ControlBarMode::Docked;
    bool controlBarAutoHide = true;
    std::chrono::seconds controlBarAutoHideTimeout{3};
    /// Invalid: the bar's own accent.
    QColor tintColor;
    QColor backgroundColor = Qt::black;
    QString skin;
    /// Shown over new media that waits for an order to play.
    QString poster;
    QString endOfVideoOverlay;
    QString javascriptCallbackFunction;
    ScaleMode scaleMode = ScaleMode::Stretch;
    /// Hardware decoding, where the graphics card offers it.
    bool enableStageVideo = true;
    /// The picture is always rendered at the screen's own resolution, whatever this says.
    bool useFullScreenSourceRect = false;
    bool showVideoInfoOverlayOnStartUp = false;
    bool verbose = false;

    /// An argument that is missing or makes no sense leaves its field at the default.
    static PlayerConfiguration fromParameters(const ValueRecord &parameters);
};

} // namespace orvelin
