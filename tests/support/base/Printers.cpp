/*
 * Turns Qt values and the program's own Value into readable text for GoogleTest's failure
 * messages. Most types go through QDebug, colours through their hex name where that loses nothing,
 * and a Value through compact JSON. Each printer stands in the namespace of its type, because
 * argument-dependent lookup finds it there.
 */
#include "support/base/Printers.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#define ORVELIN_PRINT_AS_DEBUG(Type)                                                               \
    void PrintTo(const Type &value, std::ostream *out)                                             \
    {                                                                                              \
        *out << QDebug::toString(value);                                                           \
    }

// Each use is a full definition and takes no semicolon. QDebug puts strings in quotes, so an empty
// one still shows.
ORVELIN_PRINT_AS_DEBUG(QString)
ORVELIN_PRINT_AS_DEBUG(QChar)
ORVELIN_PRINT_AS_DEBUG(QByteArray)
ORVELIN_PRINT_AS_DEBUG(QUrl)
ORVELIN_PRINT_AS_DEBUG(QVariant)
ORVELIN_PRINT_AS_DEBUG(QDateTime)
ORVELIN_PRINT_AS_DEBUG(QDate)
ORVELIN_PRINT_AS_DEBUG(QTime)
ORVELIN_PRINT_AS_DEBUG(QPoint)
ORVELIN_PRINT_AS_DEBUG(QSize)
ORVELIN_PRINT_AS_DEBUG(QRect)
ORVELIN_PRINT_AS_DEBUG(QMargins)
ORVELIN_PRINT_AS_DEBUG(QPointF)
ORVELIN_PRINT_AS_DEBUG(QSizeF)
ORVELIN_PRINT_AS_DEBUG(QRectF)
ORVELIN_PRINT_AS_DEBUG(QImage)

void PrintTo(const QColor &color, std::ostream *out)
{
    // Other specs, and finer shades than eight bits, compare unequal to what the name gives back.
    if (color.spec() != QColor::Rgb || QColor::fromRgba(color.rgba()) != color) {
        *out << QDebug::toString(color);
        return;
    }
    *out << color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

namespace orvelin {

void PrintTo(const Value &value, std::ostream *out)
{
    // A JSON document holds only an array or an object, so the value is wrapped in an array and
    // the brackets are cut off again: [5] has three characters, and the one from index 1 is left.
    const QByteArray list =
        QJsonDocument(QJsonArray{value.toJson()}).toJson(QJsonDocument::Compact);
    *out << list.sliced(1, list.size() - 2).toStdString();
}

} // namespace orvelin
