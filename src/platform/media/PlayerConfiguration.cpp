/*
 * Turns the text arguments of a hosting page into a PlayerConfiguration. Words are looked up in
 * the tables below, while colours, the timeout and the callback name are checked by rules of their
 * own. These write their field only when the text makes sense, so that the struct's defaults
 * survive otherwise. The skin, poster and overlay texts are taken as they come.
 */
#include "platform/media/PlayerConfiguration.h"

#include "platform/base/Literals.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr int kMaxAutoHideSeconds = 3600;

constexpr std::pair<const char *, ControlBarKind> kKinds[] = {
    {"desktop", ControlBarKind::Desktop},     {"doubleLight", ControlBarKind::DoubleLight},
    {"doubleRed", ControlBarKind::DoubleRed}, {"smartphone", ControlBarKind::Smartphone},
    {"tablet", ControlBarKind::Tablet},
};
constexpr std::pair<const char *, ControlBarMode> kModes[] = {
    {"none", ControlBarMode::None},
    {"docked", ControlBarMode::Docked},
    {"floating", ControlBarMode::Floating},
};
constexpr std::pair<const char *, ScaleMode> kScaleModes[] = {
    {"stretch", ScaleMode::Stretch},
    {"letterbox", ScaleMode::Letterbox},
    {"none", ScaleMode::None},
    {"zoom", ScaleMode::Zoom},
};
constexpr std::pair<const char *, bool> kFlags[] = {{"true", true}, {"false", false}};

// Compares without regard to case, so "DOCKED" picks Docked. A text that matches no entry, the
// empty one included, leaves the field alone.
template <typename T, std::size_t N>
void choose(T &field, const QString &name, const std::pair<const char *, T> (&choices)[N])
{
    for (const auto &choice : choices) {
        if (name.compare(QLatin1String(choice.first), Qt::CaseInsensitive) == 0)
            field = choice.second;
    }
}

void readColor(QColor &field, const QString &text)
{
    // Only the last six characters count, so "#FF0000", "0xFF0000" and "FF0000" all give red. An
    // empty text becomes a lone "#", which is no valid colour.
    if (const QColor color = QColor::fromString(u'#' + text.right(6)); color.isValid())
        field = color;
}

} // namespace

PlayerConfiguration PlayerConfiguration::fromParameters(const ValueRecord &parameters)
{
    const auto argument = [&](const char *name) {
        return parameters.value(QLatin1String(name)).toString();
    };

    PlayerConfiguration c;
    choose(c.controlBarType, argument("controlBarType"), kKinds);
    choose(c.controlBarMode, argument("controlBarMode"), kModes);
    choose(c.controlBarAutoHide, argument("controlBarAutoHide"), kFlags);
    choose(c.scaleMode, argument("scaleMode"), kScaleModes);
    choose(c.enableStageVideo, argument("enableStageVideo"), kFlags);
    choose(c.showVideoInfoOverlayOnStartUp, argument("showVideoInfoOverlayOnStartUp"), kFlags);
    choose(c.verbose, argument("verbose"), kFlags);
    readColor(c.tintColor, argument("tintColor"));
    readColor(c.backgroundColor, argument("backgroundColor"));
    c.skin = argument("skin");
    c.poster = argument("poster");
    c.endOfVideoOverlay = argument("endOfVideoOverlay");

    // toInt() gives 0 for text that is no whole number, which is turned away together with 0 and
    // negative values. 7200 is cut to 3600.
    if (const int seconds = argument("controlBarAutoHideTimeout").toInt(); seconds > 0)
        c.controlBarAutoHideTimeout = std::chrono::seconds(std::min(seconds, kMaxAutoHideSeconds));

    // It comes from an address that anyone can write, and names what the page will call.
    static const QRegularExpression plainName(u"\\A[A-Za-z_][A-Za-z0-9_]*\\z"_s);
    // The pattern is tied to both ends of the text: "onReady" passes, while "a.b", "f()" and an
    // empty text leave the field as it was.
    if (const QString name = argument("javascriptCallbackFunction");
        plainName.match(name).hasMatch())
        c.javascriptCallbackFunction = name;
    return c;
}

} // namespace orvelin
