#include "support/base/Printers.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#define ORVELIN_PRINT_AS_DEBUG(Type)                                                               \
    void PrintTo(const Type &value, std::ostream *out)                                             \
    {                                                                                              \
        *out << QDebug::toString(value);                                                           \
    }

ORVELIN_PRINT_AS_DEBUG(QString)
ORVELIN_PRINT_AS_DEBUG(QByteArray)
ORVELIN_PRINT_AS_DEBUG(QUrl)
ORVELIN_PRINT_AS_DEBUG(QDateTime)
ORVELIN_PRINT_AS_DEBUG(QPoint)
ORVELIN_PRINT_AS_DEBUG(QSize)
ORVELIN_PRINT_AS_DEBUG(QRect)
ORVELIN_PRINT_AS_DEBUG(QPointF)
ORVELIN_PRINT_AS_DEBUG(QSizeF)
ORVELIN_PRINT_AS_DEBUG(QRectF)

std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

namespace orvelin {

void PrintTo(const Value &value, std::ostream *out)
{
    const QByteArray list =
        QJsonDocument(QJsonArray{value.toJson()}).toJson(QJsonDocument::Compact);
    *out << list.sliced(1, list.size() - 2).toStdString();
}

} // namespace orvelin
