#pragma once

#include "platform/base/Value.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QUrl>

#include <ostream>

// How GoogleTest shows these types in a failure.

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QUrl &address, std::ostream *out);
void PrintTo(const QDateTime &time, std::ostream *out);
void PrintTo(const QPoint &point, std::ostream *out);
void PrintTo(const QSize &size, std::ostream *out);
void PrintTo(const QRect &rect, std::ostream *out);
void PrintTo(const QPointF &point, std::ostream *out);
void PrintTo(const QSizeF &size, std::ostream *out);
void PrintTo(const QRectF &rect, std::ostream *out);
std::ostream &operator<<(std::ostream &out, const QString &text);

namespace orvelin {

void PrintTo(const Value &value, std::ostream *out);

} // namespace orvelin
