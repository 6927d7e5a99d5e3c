/*
 * Opens modal help notices, filled either with a shipped document chosen by topic and language or
 * with HTML from the caller. Both ways create and focus the notice first and give it its content
 * afterwards.
 */
#include "subscription/SubscriptionHelp.h"

#include "core/CoreContext.h"
#include "notices/HelpNotification.h"
#include "platform/base/Literals.h"
#include "platform/ui/Focus.h"

namespace orvelin::SubscriptionHelp {
namespace {

struct Document
{
    // A translation id, looked up only when a notice opens, so the title is in the language of
    // that moment.
    const char *titleKey;
    QLatin1StringView name;
};

/// In the order of Topic.
constexpr Document kDocuments[] = {
    {QT_TRID_NOOP("pay.playerCountInfo"), "whatisplayercount"_L1},
    {QT_TRID_NOOP("pay.couponInfo"), "whatiscoupon"_L1},
    {QT_TRID_NOOP("pay.usageInfo"), "useragreement"_L1},
};

HelpNotification *openNotice(const CoreContext &core)
{
    auto *notice = core.stage.popUps().create<HelpNotification>(Modality::Modal, core);
    Focus::set(notice);
    return notice;
}

} // namespace

void show(const CoreContext &core, Topic topic, int languageID)
{
    // The topic's number is the index: Coupon is 1 and finds "whatiscoupon", which becomes
    // "whatiscoupon_en.xml" for English and "whatiscoupon.xml" otherwise.
    const Document &document = kDocuments[static_cast<int>(topic)];
    const auto ending = languageID == GlobalConsts::LANGUAGE_EN ? "_en.xml"_L1 : ".xml"_L1;
    openNotice(core)->initShipped(qtTrId(document.titleKey), QString(document.name) + ending);
}

void showChannelPackages(const CoreContext &core, const QString &descriptionHtml)
{
    HelpNotification *notice = openNotice(core);
    notice->initInfo(qtTrId("pay.tvPackageInfo"), descriptionHtml);
    notice->positionScreenToCenter();
}

} // namespace orvelin::SubscriptionHelp
