/*
 * Builds a style sheet from skins and a text file and installs it as the theme in force. The dark
 * theme starts from an empty sheet, while the light one starts from the sheet already installed
 * and changes it, so the dark theme has to be applied first. Going back to dark drops what the
 * light theme put in, as a fresh sheet replaces the old one.
 */
#include "skins/InitCSS.h"

#include "platform/base/Assets.h"
#include "platform/base/Literals.h"
#include "platform/ui/Style.h"
#include "platform/ui/UiTrace.h"
#include "skins/ArrowButtonSkin.h"
#include "skins/BarSkins.h"
#include "skins/BoxSkins.h"
#include "skins/FieldSkin.h"
#include "skins/FocusFrameSkin.h"
#include "skins/HaloFocusRect.h"
#include "skins/LookStyle.h"
#include "skins/TabSkin.h"
#include "skins/ToggleSkin.h"

#include <QApplication>
#include <QFile>

namespace orvelin::InitCSS {
namespace {

struct NamedSkin
{
    const char *name;
    const Skin *skin;
};

// A skin belongs here if a sheet is to refer to it by name; the pointers stay valid because the
// skins are objects of static lifetime.
constexpr NamedSkin kSkins[] = {
    {"com.jex.BlueGradientProgressBarSkin", &BlueGradientProgressBarSkin},
    {"com.jex.RedGradientProgressBarSkin", &RedGradientProgressBarSkin},
    {"com.jex.SimpleGradientBorder", &SimpleGradientBorder},
    {"skins.CheckBoxSkin", &CheckBoxSkin},
    {"skins.HaloFocusRectBlue", &HaloFocusRectBlue},
    {"skins.HaloFocusRectBlueDark", &HaloFocusRectBlueDark},
    {"skins.HaloFocusRectWhite", &HaloFocusRectWhite},
    {"skins.MenuCheckBoxFocusSkin", &MenuCheckBoxFocusSkin},
    {"skins.MenuCheckBoxSkin", &MenuCheckBoxSkin},
    {"skins.RadioButtonSkin", &RadioButtonSkin},
    {"skins.SelectedTabSkin", &SelectedTabSkin},
    {"skins.SpinnerButtonSkin", &SpinnerButtonSkin},
    {"skins.SpinnerButtonSkinDark", &SpinnerButtonSkinDark},
    {"skins.SpinnerTextInputSkin", &SpinnerTextInputSkin},
    {"skins.SpinnerTextInputSkinDark", &SpinnerTextInputSkinDark},
    {"skins.TabNavBlueSkin", &TabNavBlueSkin},
    {"skins.TabNavBlueSkinLight", &TabNavBlueSkinLight},
    {"skins.TabNavDarkSkin", &TabNavDarkSkin},
    {"skins.TabNavSkin", &TabNavSkin},
    {"skins.TextInputFocusSkin", &TextInputFocusSkin},
    {"skins.TextInputSkin", &TextInputSkin},
    {"skins.TrackThumbOnlyVSBSkin", &TrackThumbOnlyVSBSkin},
    {"skins.VScrollBarThumbSkin", &VScrollBarThumbSkin},
};

const GlyphSkin kUpArrow("expand_less", "mutedColor");
const GlyphSkin kUpArrowPressed("expand_less", "accentColor");
const GlyphSkin kDownArrow("expand_more", "mutedColor");
const GlyphSkin kDownArrowPressed("expand_more", "accentColor");

// Here the names are style properties, not skin names; the over and down states share the
// accent-coloured arrow.
constexpr NamedSkin kLightGridScrollBar[] = {
    {"upArrowDisabledSkin", &kUpArrow},
    {"upArrowUpSkin", &kUpArrow},
    {"upArrowDownSkin", &kUpArrowPressed},
    {"upArrowOverSkin", &kUpArrowPressed},
    {"downArrowDisabledSkin", &kDownArrow},
    {"downArrowUpSkin", &kDownArrow},
    {"downArrowDownSkin", &kDownArrowPressed},
    {"downArrowOverSkin", &kDownArrowPressed},
    {"trackDisabledSkin", &TrackThumbOnlyVSBSkin},
    {"trackUpSkin", &TrackThumbOnlyVSBSkin},
    {"trackDownSkin", &TrackThumbOnlyVSBSkin},
    {"trackOverSkin", &TrackThumbOnlyVSBSkin},
};

QString readSheet(const QString &name)
{
    QFile file(assetPath("styles/"_L1 + name));
    if (!file.open(QIODevice::ReadOnly)) {
        // The caller goes on with a null string after this warning, so an unreadable file still
        // ends in an installed sheet.
        qCWarning(lcUi, "Cannot read the style sheet %ls", qUtf16Printable(file.fileName()));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

void applyDarkCSS()
{
    // A repeated call finds the style in place and goes straight to the sheet; QApplication owns
    // the style once it is set.
    if (!qobject_cast<LookStyle *>(QApplication::style())) {
        QApplication::setStyle(new LookStyle);
        for (const QString &family : {u"FontEmbedded"_s, u"HeaderFontEmbedded"_s})
            QFont::insertSubstitution(family, u"Liberation Sans"_s);
    }

    StyleSheet sheet;
    // The skins go in first, so their names are known when the sheet's text is read.
    for (const auto &[name, skin] : kSkins)
        sheet.addSkin(QLatin1StringView(name), skin);
    sheet.define(readSheet(u"dark.css"_s));
    Style::install(std::move(sheet));
}

void applyLightCSS()
{
    // Changes are made to a copy, and the theme in force is replaced in one step by the install
    // below.
    StyleSheet sheet = Style::sheet();
    for (const auto &[property, skin] : kLightGridScrollBar)
        sheet.set(u".gridVScrollBar"_s, QLatin1StringView(property), QVariant::fromValue(skin));
    sheet.overlay(readSheet(u"light.css"_s));
    Style::install(std::move(sheet));
}

} // namespace orvelin::InitCSS
