// Writes the manual page: orvelin-manual TEMPLATE PAGE
//
// The template's line "@OPTIONS@" becomes the options, from the table that --help prints, so the
// two say the same in the same words.

#include "platform/base/CommandLine.h"
#include "platform/base/Literals.h"

#include <QFile>

using namespace orvelin;

namespace {

constexpr auto kOptionsLine = "@OPTIONS@"_L1;

/// Text as roff takes it literally. An option's dashes are minus signs, as a shell wants them.
QString literal(QString text)
{
    text.replace(u'\\', u"\\e"_s);
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(u"\\&"_s);
    return text;
}

QString optionName(QLatin1StringView dashes, QLatin1StringView name)
{
    return u"\\fB"_s + QString(dashes + name).replace(u'-', u"\\-"_s) + u"\\fR"_s;
}

QString optionsSection()
{
    QString section;
    for (const CommandLine::Option &option : CommandLine::options()) {
        QString heading;
        if (!option.shortName.isEmpty())
            heading += optionName("-"_L1, option.shortName) + u", "_s;
        heading += optionName("--"_L1, option.longName);
        if (!option.valueName.isEmpty())
            heading += u" \\fI"_s + literal(option.valueName) + u"\\fR"_s;
        // A sentence of the help's phrase.
        QString sentence = literal(option.description) + u'.';
        sentence[0] = sentence[0].toUpper();
        section += u".TP\n"_s + heading + u'\n' + sentence + u'\n';
    }
    return section;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        qCritical("usage: orvelin-manual TEMPLATE PAGE");
        return 2;
    }
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        qCritical("Cannot read %s", argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(source.readAll());
    const QString line = kOptionsLine + u'\n';
    if (page.count(line) != 1) {
        qCritical("%s holds no line %s, or more than one", argv[1], kOptionsLine.data());
        return 1;
    }
    page.replace(line, optionsSection());

    QFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(page.toUtf8()) < 0
        || !output.flush()) {
        qCritical("Cannot write %s", argv[2]);
        return 1;
    }
    return 0;
}
