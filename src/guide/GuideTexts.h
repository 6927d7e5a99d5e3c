#pragma once

#include <QString>

namespace orvelin {

struct AgentTraits;

namespace GuideTexts {

QString notYetBroadcasted(const AgentTraits &agent);
/// What is searched for to find a programme's other showings.
QString searchTextFor(const QString &title);

} // namespace GuideTexts

} // namespace orvelin
