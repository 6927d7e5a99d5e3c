/*
 * Reduces HTML to a fixed set of tags and attributes in two passes. The first removes comments,
 * declarations and whole elements whose content is not text to show; the second walks the
 * remaining tags, rebuilds the listed ones from their parts and copies the text between them.
 */
#include "platform/ui/Html.h"

#include "platform/base/Literals.h"

#include <QRegularExpression>

namespace orvelin::Html {
namespace {

constexpr auto kAnyCase = QRegularExpression::CaseInsensitiveOption;

// The comparison is case-sensitive against lower-case names, so the caller lowers the tag first.
bool isFormatting(const QString &tag)
{
    static const QStringList tags = u"a b big blockquote br center code dd div dl dt em font h1 h2 "
                                    "h3 h4 h5 h6 hr i li ol p pre s small span strong sub sup "
                                    "table tbody td th thead tr tt u ul"_s.split(u' ');
    return tags.contains(tag);
}

/// Only values that cannot name a resource or leave their quotes come through.
QString keptAttributes(const QString &tag, const QString &attributes)
{
    // The branch reset group (?|...) numbers its alternatives alike, so capture 2 is the value
    // whether it stood in double quotes, single quotes or none.
    static const QRegularExpression attribute(
        uR"re(([\w-]+)\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s"']+)))re"_s);
    static const QRegularExpression plainValue(uR"(^[\w#%,. +-]+$)"_s);
    static const QRegularExpression link(uR"(^(https?://|mailto:)[^"<>]*$)"_s, kAnyCase);
    static const QStringList plainAttributes =
        u"align bgcolor border cellpadding cellspacing color colspan face rowspan valign width"_s
            .split(u' ');

    QString kept;
    for (const QRegularExpressionMatch &match : attribute.globalMatch(attributes)) {
        const QString name = match.captured(1).toLower();
        const QString value = match.captured(2);
        // A font's size="20" becomes font-size:20px and 500 is capped at 200. Zero or text falls
        // through to the list below, which has no "size", and is dropped.
        if (tag == "font"_L1 && name == "size"_L1 && value.toInt() > 0)
            kept += uR"( style="font-size:%1px")"_s.arg(qMin(value.toInt(), 200));
        else if (name == "href"_L1
                     ? link.match(value).hasMatch()
                     : plainAttributes.contains(name) && plainValue.match(value).hasMatch())
            kept += uR"( %1="%2")"_s.arg(name, value);
    }
    return kept;
}

} // namespace

QString sanitized(const QString &html)
{
    // These go with their content, because dropping just the tags would leave script or style
    // source as visible text.
    static const QRegularExpression unseen(
        uR"(<!--.*?-->|<[!?][^>]*>|<(head|script|style|title)\b.*?</\1\s*>)"_s,
        kAnyCase | QRegularExpression::DotMatchesEverythingOption);
    // The second alternative catches a "<" that begins no complete tag; its tag capture is then
    // empty.
    static const QRegularExpression element(uR"(<(/?)([a-z][a-z0-9]*)\b([^<>]*)>|<)"_s, kAnyCase);

    const QString source = QString(html).remove(unseen);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : element.globalMatch(source)) {
        result += QStringView(source).sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        const QString tag = match.captured(2).toLower();
        // An unlisted tag adds nothing, but the text around it stays: "a < b <img src=x><b>c</b>"
        // becomes "a &lt; b <b>c</b>".
        if (tag.isEmpty())
            result += "&lt;"_L1;
        else if (isFormatting(tag))
            result +=
                u'<' + match.captured(1) + tag + keptAttributes(tag, match.captured(3)) + u'>';
    }
    return result + source.sliced(done);
}

} // namespace orvelin::Html
