#pragma once

#include "platform/base/Value.h"

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTime>
#include <QUrl>
#include <QVariant>

#include <ostream>

// How GoogleTest shows these types in a failure. It finds a printer only where the comparison is
// compiled, so the test code's precompiled header brings this into every source.

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QChar &character, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QUrl &address, std::ostream *out);
void PrintTo(const QVariant &variant, std::ostream *out);
void PrintTo(const QDateTime &time, std::ostream *out);
void PrintTo(const QDate &date, std::ostream *out);
void PrintTo(const QTime &time, std::ostream *out);
void PrintTo(const QPoint &point, std::ostream *out);
void PrintTo(const QSize &size, std::ostream *out);
void PrintTo(const QRect &rect, std::ostream *out);
void PrintTo(const QMargins &margins, std::ostream *out);
void PrintTo(const QPointF &point, std::ostream *out);
void PrintTo(const QSizeF &size, std::ostream *out);
void PrintTo(const QRectF &rect, std::ostream *out);
/// Qt's own notation, `#rrggbb` or `#aarrggbb`, where it holds the whole colour.
void PrintTo(const QColor &color, std::ostream *out);
void PrintTo(const QImage &image, std::ostream *out);
std::ostream &operator<<(std::ostream &out, const QString &text);

namespace orvelin {

void PrintTo(const Value &value, std::ostream *out);

} // namespace orvelin
