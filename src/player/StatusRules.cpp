#include "player/StatusRules.h"

#include "core/GlobalConsts.h"

#include <QtGlobal>

namespace orvelin {

using namespace GlobalConsts;

namespace {

using enum StatusRule::Reaction;
using enum StatusRule::AfterNotice;

// The gravest first.
constexpr StatusRule kRules[] = {
    {SESSION_STATUS_RESTART_PLAYER, Notice, QT_TRID_NOOP("lmp.message13"), Restart},
    {SESSION_STATUS_SES_EXPIRED, Notice, QT_TRID_NOOP("lmp.message12"), Restart},
    {SESSION_STATUS_SUB_EXPIRED, Notice, QT_TRID_NOOP("lmp.message14"), Restart},
    {SESSION_STATUS_BAD_TOKEN, RenewToken},
    {SESSION_STATUS_NO_SEQ, NextServer},
    {SESSION_STATUS_OVERSUB, Notice, QT_TRID_NOOP("lmp.message8"), Logout},
    {SESSION_STATUS_EOS, Notice, QT_TRID_NOOP("lmp.status.EOS"), ShowPanels},
    {SESSION_STATUS_CHALLENGE_MISMATCH, Wait},
    {SESSION_STATUS_CHALLENGE_NO_RESPONSE, Wait},
    {SESSION_STATUS_IP_BLACK, Notice, QT_TRID_NOOP("lmp.message15"), Restart},
    {SESSION_STATUS_GHOST, Notice, QT_TRID_NOOP("lmp.message16"), Restart},
    {SESSION_STATUS_IP_MISMATCH, Notice, QT_TRID_NOOP("lmp.message17"), Restart},
};

constexpr int kAddressVerified = SESSION_STATUS_IP_CHECKED | SESSION_STATUS_IP_WHITE;
constexpr int kAddressFaults =
    SESSION_STATUS_IP_BLACK | SESSION_STATUS_GHOST | SESSION_STATUS_IP_MISMATCH;

} // namespace

StatusRule ruleForStatusWord(int word)
{
    if (word == SESSION_STATUS_INITIAL)
        return {word, RenewTokenOnNextServer};

    const bool verified = word & kAddressVerified;
    const int faults = verified ? word & ~kAddressFaults : word;
    for (const StatusRule &rule : kRules) {
        if (faults & rule.status)
            return rule;
    }
    return {word, verified ? None : Wait};
}

StatusRule ruleForStatusCode(int code)
{
    if (code == SESSION_STATUS_CHECK_EPG_END)
        return {code, NoticeIfGuideEnded};
    // The stream's sources wait and change servers by themselves.
    for (const StatusRule &rule : kRules) {
        if (code == rule.status && (rule.reaction == Notice || rule.reaction == RenewToken))
            return rule;
    }
    return {code, None};
}

} // namespace orvelin
