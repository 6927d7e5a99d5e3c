#pragma once

#include "player/PlayerDialogs.h"

namespace orvelin {

struct CoreContext;

/// Gives the player shell the three windows that it opens.
class NoticeDialogs final : public PlayerDialogs
{
public:
    explicit NoticeDialogs(const CoreContext &core);

    std::unique_ptr<ResumeWindow> createResumeWindow() override;
    std::unique_ptr<BookmarkWindow> createBookmarkWindow() override;
    std::unique_ptr<ShareWindow> createShareWindow() override;

private:
    const CoreContext &m_core;
};

} // namespace orvelin
