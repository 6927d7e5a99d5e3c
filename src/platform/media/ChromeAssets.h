#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace orvelin {

/// The names of the control bar's pictures. Each followed by `LARGE` names its larger version.
namespace AssetIDs {
inline constexpr QLatin1String JUMP_B_1M_OVER{"jumpB1mOver"};
inline constexpr QLatin1String JUMP_B_10S_OVER{"jumpB10sOver"};
inline constexpr QLatin1String JUMP_A_30S_OVER{"jumpA30sOver"};
inline constexpr QLatin1String JUMP_A_3M_OVER{"jumpA3mOver"};
inline constexpr QLatin1String PLAY_BUTTON_OVER{"playButtonOver"};
inline constexpr QLatin1String PAUSE_BUTTON_OVER{"pauseButtonOver"};
inline constexpr QLatin1String INFO_BUTTON_OVER{"infoButtonOver"};
inline constexpr QLatin1String FORWARD_4_OVER{"forward4Over"};
inline constexpr QLatin1String REWIND_4_OVER{"rewind4Over"};
inline constexpr QLatin1String PLAYER_CONTROLS{"iconPlayerControls"};
inline constexpr QLatin1String LARGE{"_2"};
} // namespace AssetIDs

/// The pictures that the control bar shares with the overlays, sharp at any size.
class ChromeAssets final
{
public:
    /// A skin is a JSON object that gives asset names other glyphs of the icon font. Anything else
    /// in the document is ignored.
    void loadSkin(const QByteArray &document);

    /// A normal picture takes the colour of the pen it is painted with. A large one is made for
    /// lying on video: white on a dark disc. Null for an unknown name.
    QIcon picture(const QString &name) const;

private:
    QHash<QString, QString> m_skinGlyphs;
};

} // namespace orvelin
