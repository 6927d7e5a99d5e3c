#include "platform/base/Random.h"

#include <QRandomGenerator>
#include <QUuid>

#include <utility>

namespace orvelin {
namespace {

thread_local std::function<double()> overridingSource;

} // namespace

double Random::fraction()
{
    return overridingSource ? overridingSource() : QRandomGenerator::global()->generateDouble();
}

int Random::below(int bound)
{
    return int(fraction() * bound);
}

QString Random::uniqueId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

Random::Override::Override(std::function<double()> source)
    : m_previous(std::exchange(overridingSource, std::move(source)))
{}

Random::Override::~Override()
{
    overridingSource = std::move(m_previous);
}

} // namespace orvelin
