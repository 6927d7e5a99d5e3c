#pragma once

#include <QFlags>
#include <QString>

#include <vector>

namespace orvelin::devserver {

enum class Genre {
    General,
    News,
    Films,
    Series,
    Sport,
    Kids,
    Nature,
    Music,
    Living,
    Lithuanian,
    Russian
};

struct Channel
{
    enum Trait {
        Inactive = 0x01, ///< In nobody's package.
        Hidden = 0x02,
        Locked = 0x04, ///< Asks for the PIN.
        Preview = 0x08,
        Free = 0x10, ///< Open without a subscription.
        TwoLanguages = 0x20,
        Captions = 0x40,
    };
    Q_DECLARE_FLAGS(Traits, Trait)

    /// Ids are kept in a recording's name, and in the picture.
    static constexpr int kMaxId = 255;

    int id = 0;
    QString name;
    Genre genre = Genre::General;
    Traits traits = {};
    int hdPartner = 0; ///< Set on the SD channel of a pair.
    int sdPartner = 0; ///< Set on the HD channel of a pair.

    bool has(Trait trait) const { return traits.testFlag(trait); }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Channel::Traits)

// Channels of the standard line-up that stand for one case each.
constexpr int kPlainChannel = 1;
constexpr int kTwoLanguageChannel = 2;
constexpr int kCaptionedChannel = 3;
constexpr int kSdChannel = 4;
constexpr int kHdChannel = 5;
constexpr int kLockedChannel = 13;
constexpr int kPreviewChannel = 14;
constexpr int kInactiveChannel = 32;
constexpr int kHiddenChannel = 36;

/// 35 visible channels and a hidden one, with the ids from 1 in their order.
std::vector<Channel> standardLineUp();

/// `count` plain channels with the ids from 1, for tests of scale.
std::vector<Channel> numberedLineUp(int count);

} // namespace orvelin::devserver
