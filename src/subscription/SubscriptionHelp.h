#pragma once

#include <QString>

namespace orvelin {

struct CoreContext;

/// Short explanations of the offer, each in a modal notice.
namespace SubscriptionHelp {

enum class Topic { PlayerCount, Coupon, UserAgreement };

/// The documents ship in English and, for every other language, in the service's own.
void show(const CoreContext &core, Topic topic, int languageID);
void showChannelPackages(const CoreContext &core, const QString &descriptionHtml);

} // namespace SubscriptionHelp
} // namespace orvelin
