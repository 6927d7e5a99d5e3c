#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace orvelin {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

} // namespace orvelin
