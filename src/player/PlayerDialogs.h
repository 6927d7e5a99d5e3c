#pragma once

#include "controls/Form.h"
#include "core/TwoButtonWindow.h"
#include "player/BookmarkRequest.h"
#include "player/PlayingItemVO.h"
#include "player/Snapshot.h"

#include <functional>
#include <memory>

namespace orvelin {

/// Asks whether to continue a programme or start it over.
class ResumeWindow : public TwoButtonWindow
{
    Q_OBJECT

public:
    virtual void init(int programmeSeconds, int watchedSeconds) = 0;

signals:
    void lastItemQueryDone(bool startOver);
};

/// The position that a bookmark or a post is about.
struct BookmarkPars
{
    /// Seconds of the recording.
    double streamTime = 0;
    PlayingItemVO playingItem;
    // These two are given to the bookmark window only.
    int userID = 0;
    QString playerName;
};

/// A window that has a position saved as a bookmark.
class BookmarkingWindow : public Form
{
    Q_OBJECT

public:
    virtual void initWithPars(const BookmarkPars &pars) = 0;
    /// The service's answer to `saveFunc`.
    virtual void onBookmarkSaved(const QString &guid) = 0;

    std::function<void(const BookmarkRequest &)> saveFunc;
};

class BookmarkWindow : public BookmarkingWindow
{
    Q_OBJECT

signals:
    void addBookmark();
    void closeBookmark();
};

class ShareWindow : public BookmarkingWindow
{
    Q_OBJECT

public:
    virtual void setImageData(int scaleNdx, QSizeF mediaSize, const Snapshot &snapshot) = 0;
    /// The hosting page's answer to the post; `code` is an `FB_` value.
    virtual void onPostToFbComplete(int code, const Value &result) = 0;

signals:
    void postToFbEvent();
    void cancelPostToFbEvent();
};

/// Makes the windows that the player shell opens. The shell adds each as a modal pop-up, fills,
/// centres it and, unless it has taken the focus itself, focuses it; the window takes itself off
/// the stage when it is done.
class PlayerDialogs
{
public:
    virtual ~PlayerDialogs() = default;

    virtual std::unique_ptr<ResumeWindow> createResumeWindow() = 0;
    virtual std::unique_ptr<BookmarkWindow> createBookmarkWindow() = 0;
    virtual std::unique_ptr<ShareWindow> createShareWindow() = 0;
};

} // namespace orvelin
