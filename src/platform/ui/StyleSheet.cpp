/*
 * Turns sheet text into named declarations and answers look-ups by name. Both define and overlay
 * go through parse and assign, and differ in how a rule finds its target: by selector, creating it
 * if need be, or by its "name" property among those that exist. Skin names are resolved as the
 * text is read, so addSkin must come before the text that refers to the skin.
 */
#include "platform/ui/StyleSheet.h"

#include "platform/base/Literals.h"
#include "platform/ui/UiTrace.h"

#include <QRegularExpression>

namespace orvelin {
namespace {

// One block of a sheet, its values still raw text with their quotes.
struct Rule
{
    QStringList selectors;
    QHash<QString, QString> properties;
};

QList<Rule> parse(QStringView text)
{
    static const QRegularExpression comment(uR"(/\*.*?\*/)"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    // Neither part may hold a brace, so blocks do not nest.
    static const QRegularExpression block(uR"(([^{}]*)\{([^{}]*)\})"_s);

    QList<Rule> rules;
    const QString code = text.toString().remove(comment);
    for (const QRegularExpressionMatch &match : block.globalMatch(code)) {
        Rule rule;
        for (const QStringView selector : match.capturedView(1).split(u','))
            rule.selectors.append(selector.trimmed().toString());
        for (const QStringView entry : match.capturedView(2).split(u';')) {
            // Only the first colon divides, so name: "ui::Box" keeps its whole value. Entries
            // without a colon, such as the blank after the last semicolon, are dropped.
            if (const qsizetype colon = entry.indexOf(u':'); colon > 0) {
                rule.properties.insert(entry.first(colon).trimmed().toString(),
                                       entry.sliced(colon + 1).trimmed().toString());
            }
        }
        rules.append(rule);
    }
    return rules;
}

QString unquoted(const QString &text)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
    return quoted ? text.sliced(1, text.size() - 2) : text;
}

QVariantList numberList(const QString &text)
{
    // One # makes the whole list hexadecimal: "#FF0000,#00FF00" becomes 16711680 and 65280. A
    // piece that cannot be read becomes 0.
    const bool colors = text.contains(u'#');
    QVariantList numbers;
    for (QString piece : text.split(u','))
        numbers.append(colors ? piece.remove(u'#').toUInt(nullptr, 16) : piece.toDouble());
    return numbers;
}

} // namespace

void StyleSheet::addSkin(const QString &name, const Skin *skin)
{
    m_skins.insert(name, skin);
}

void StyleSheet::define(QStringView text)
{
    for (const Rule &rule : parse(text)) {
        for (const QString &selector : rule.selectors)
            assign(m_declarations[selector], rule.properties);
    }
}

void StyleSheet::overlay(QStringView text)
{
    for (const Rule &rule : parse(text)) {
        // A class may be named with its namespace.
        const QString name = unquoted(rule.properties.value(u"name"_s)).section("::"_L1, -1);
        if (const auto declaration = m_declarations.find(name); declaration != m_declarations.end())
            assign(*declaration, rule.properties);
    }
}

void StyleSheet::set(const QString &declaration, const QString &property, const QVariant &value)
{
    if (const auto found = m_declarations.find(declaration); found != m_declarations.end())
        found->insert(property, value);
}

const StyleSheet::Declaration *StyleSheet::find(const QString &name) const
{
    const auto found = m_declarations.constFind(name);
    return found == m_declarations.cend() ? nullptr : &*found;
}

void StyleSheet::assign(Declaration &declaration, const QHash<QString, QString> &properties) const
{
    // Properties are replaced one by one, so those that the rule does not mention keep their
    // values. An Embed( value is passed over in the same way.
    for (const auto &[property, text] : properties.asKeyValueRange()) {
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        if (text.contains(u',')) {
            declaration.insert(property, numberList(text));
        } else if (text.contains("ClassReference"_L1)) {
            // An unknown name leaves the control with the skin it had.
            if (const Skin *skin = m_skins.value(text.section(u'"', 1, 1)))
                declaration.insert(property, QVariant::fromValue(skin));
            else
                qCWarning(lcUi, "The style sheet names an unknown skin: %ls",
                          qUtf16Printable(text));
        } else if (!text.contains("Embed("_L1)) {
            // 12 is stored as a number, but "12" in quotes stays text, as do #FF0000 and
            // @property.
            declaration.insert(property, isNumber ? QVariant(number) : QVariant(unquoted(text)));
        }
    }
}

} // namespace orvelin
