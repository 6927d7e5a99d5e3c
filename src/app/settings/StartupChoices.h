#pragma once

#include "platform/ui/Scale.h"

#include <QSize>
#include <QString>

#include <optional>

namespace orvelin {

struct AgentTraits;
struct SettingsModel;

// What is decided once, before the first screen. Changing any of it takes a restart.

/// The interface's scale on a device with this screen.
qreal getAppScaleFactor(QSize screen);

/// The smallest stage, in units, on which every screen is whole: that of a 1080-line television.
inline constexpr QSize kLeastStage{960, 540};

/// The interface's scale in a page's window of this size, in desktop pixels: 1, a unit for each
/// of the desktop's pixels, unless the window is smaller than the least stage; then the largest
/// factor that still gives it that stage.
qreal getPageScaleFactor(QSizeF window);

/// A page's window where none is asked for, in desktop pixels.
inline constexpr QSize kPageWindow{1280, 720};

/// How the interface scales on `screen`: on a device by getAppScaleFactor of its pixels, in a page
/// by getPageScaleFactor of its window in desktop pixels, whole units that Qt makes the window's
/// every pixel. `window`, in physical pixels, is the window asked for, which then counts as the
/// screen; a device's window is that size, a page's is as far as the screen holds it.
Scale::Result chooseScale(const Scale::Screen &screen, bool inPage, std::optional<QSize> window);

/// `GUI_STYLE_WEB` or `GUI_STYLE_STB`. `runtimeVersion` is major times ten plus minor.
int chooseGUIStyle(const SettingsModel &stored, const AgentTraits &agent, bool inPage,
                   int runtimeVersion);

/// The locale that the page's argument "lang" asks for, or nothing.
QString localeOfPageArgument(const QString &lang);

/// Runtimes up to this version have neither the set-top-box layout nor the control menu.
inline constexpr int kLastWebOnlyRuntime = 101;

} // namespace orvelin
