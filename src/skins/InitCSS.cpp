#include "skins/InitCSS.h"

#include "platform/base/Assets.h"
#include "platform/base/Literals.h"
#include "platform/ui/SheetStyle.h"
#include "platform/ui/Style.h"
#include "skins/HaloFocusRect.h"

#include <QApplication>
#include <QFile>

namespace orvelin::InitCSS {
namespace {

QString readSheet(const QString &name)
{
    QFile file(assetPath("styles/"_L1 + name));
    if (!file.open(QIODevice::ReadOnly))
        qWarning("Cannot read the style sheet %ls", qUtf16Printable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

void applyDarkCSS()
{
    if (!qobject_cast<SheetStyle *>(QApplication::style()))
        QApplication::setStyle(new SheetStyle);

    StyleSheet sheet;
    sheet.addSkin(u"skins.HaloFocusRectBlueDark"_s, &HaloFocusRectBlueDark);
    sheet.define(readSheet(u"dark.css"_s));
    Style::install(std::move(sheet));
}

void applyLightCSS()
{
    StyleSheet sheet = Style::sheet();
    sheet.overlay(readSheet(u"light.css"_s));
    Style::install(std::move(sheet));
}

} // namespace orvelin::InitCSS
