/*
 * Hides the concrete window classes behind their base types; each call builds a new window and
 * passes its ownership to the caller. The context is kept by reference and must outlive this
 * object.
 */
#include "notices/NoticeDialogs.h"

#include "notices/LastItemNotification.h"
#include "notices/PostToFbForm.h"
#include "notices/SendBookmark.h"

namespace orvelin {

NoticeDialogs::NoticeDialogs(const CoreContext &core)
    : m_core(core)
{}

std::unique_ptr<ResumeWindow> NoticeDialogs::createResumeWindow()
{
    return std::make_unique<LastItemNotification>();
}

std::unique_ptr<BookmarkWindow> NoticeDialogs::createBookmarkWindow()
{
    return std::make_unique<SendBookmark>(m_core);
}

std::unique_ptr<ShareWindow> NoticeDialogs::createShareWindow()
{
    return std::make_unique<PostToFbForm>(m_core);
}

} // namespace orvelin
