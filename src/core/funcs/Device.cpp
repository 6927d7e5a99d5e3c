/*
 * Describes the device for the login, ends or restarts the program through ExtLib, and builds a
 * table of key names out of Qt's own key enum.
 */
#include "core/funcs/Device.h"

#include "core/PlayerSettingsVO.h"
#include "core/native/ExtLib.h"
#include "platform/host/Desktop.h"
#include "platform/host/Host.h"
#include "platform/ui/Key.h"

#include <QKeyEvent>
#include <QMetaEnum>

namespace orvelin::GlobalFuncs {

QString getDeviceCaps(const PlayerSettingsVO &settings)
{
    constexpr int kLightWebInterface = 3;
    // Style and theme together make up the light web interface, which is reported as 3 in place of
    // the GUIStyle; a light theme with another style changes nothing.
    const bool lightWeb = settings.GUIStyle == GlobalConsts::GUI_STYLE_WEB
                          && settings.colorTheme == GlobalConsts::COLOR_THEME_LIGHT;
    return settings.runtimeCapabilities()
           + u"|i=%1|pltf=%2|ver=%3"_s.arg(lightWeb ? kLightWebInterface : settings.GUIStyle)
                 .arg(settings.is64bit ? 64 : 32)
                 .arg(PlayerSettingsVO::playerVersion);
}

void terminateSelf(Host &host)
{
    if (!ExtLib(host).exitApp())
        host.desktop().quit();
}

bool restartPlayer(Host &host)
{
    return ExtLib(host).restartApp();
}

QMap<int, QString> getKeyboardDict()
{
    const QMetaEnum qtKeys = QMetaEnum::fromType<Qt::Key>();
    QMap<int, QString> names;
    for (int i = 0; i < qtKeys.keyCount(); ++i) {
        // Entries go by the code that keyOf() gives and not by Qt's value, so several Qt keys can
        // meet on one code.
        const Key key = keyOf(QKeyEvent(QEvent::KeyPress, qtKeys.value(i), Qt::NoModifier));
        // Of the keys that share a code ("1" and "Exclam") the shortest name is the plain one.
        const QString name = QString::fromLatin1(qtKeys.key(i)).remove("Key_"_L1);
        const QString known = names.value(keyCode(key));
        // Keys without a counterpart are left out. Only a strictly shorter name replaces a known
        // one, so on a tie the first in Qt's order stays.
        if (key != Key::None && (known.isEmpty() || name.size() < known.size()))
            names.insert(keyCode(key), name);
    }
    return names;
}

} // namespace orvelin::GlobalFuncs
