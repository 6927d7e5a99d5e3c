#pragma once

#include "platform/ui/Skin.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace orvelin {

/// Named declarations: "global", a class name ("AlertDialog"), or a style name after a full stop
/// (".blueButton").
///
/// In a sheet's text a value is a number, a word (quotes are dropped), a colour "#RRGGBB", a list
/// of numbers or of colours, `ClassReference("name")` for a skin, or `@property` for whatever that
/// global property holds when it is read.
class StyleSheet final
{
public:
    using Declaration = QHash<QString, QVariant>;

    void addSkin(const QString &name, const Skin *skin);

    /// Adds each rule to the declarations that its selectors name, making them where needed.
    void define(QStringView text);

    /// Lays a sheet over this one. Each rule changes the declaration that its property "name"
    /// names, whatever its selector; a rule that names none that exists is skipped.
    void overlay(QStringView text);

    /// Does nothing when there is no such declaration.
    void set(const QString &declaration, const QString &property, const QVariant &value);

    /// Null when there is none; valid until the sheet is changed.
    const Declaration *find(const QString &name) const;

private:
    void assign(Declaration &declaration, const QHash<QString, QString> &properties) const;

    QHash<QString, Declaration> m_declarations;
    QHash<QString, const Skin *> m_skins;
};

} // namespace orvelin
