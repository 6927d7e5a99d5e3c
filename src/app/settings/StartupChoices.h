#pragma once

#include <QSize>
#include <QString>

namespace orvelin {

struct AgentTraits;
struct SettingsModel;

// What is decided once, before the first screen. Changing any of it takes a restart.

/// The interface's scale on a device with this screen. In a page it is always 1.
qreal getAppScaleFactor(QSize screen);

/// `GUI_STYLE_WEB` or `GUI_STYLE_STB`. `runtimeVersion` is major times ten plus minor.
int chooseGUIStyle(const SettingsModel &stored, const AgentTraits &agent, bool inPage,
                   int runtimeVersion);

/// The locale that the page's argument "lang" asks for, or nothing.
QString localeOfPageArgument(const QString &lang);

/// Runtimes up to this version have neither the set-top-box layout nor the control menu.
inline constexpr int kLastWebOnlyRuntime = 101;

} // namespace orvelin
