#pragma once

#include "player/PlayerDialogs.h"

namespace orvelin {

struct CoreContext;
class Label;
class SmoothImage;
class TextArea;

/// Posts a snapshot, a message and a bookmark's link to the social network. The bookmark is saved
/// by `saveFunc` and the posting is done by the hosting page; the form shows how it went.
class PostToFbForm final : public ShareWindow
{
    Q_OBJECT

public:
    explicit PostToFbForm(const CoreContext &core);

    /// Where the snapshot lies in its frame, for a `SCALE_MODE_` index.
    static QRectF previewRect(int scaleNdx, QSizeF mediaSize);

    void initWithPars(const BookmarkPars &pars) override;
    void setImageData(int scaleNdx, QSizeF mediaSize, const Snapshot &snapshot) override;
    /// Ignored unless the form is waiting for its own save.
    void onBookmarkSaved(const QString &guid) override;
    void onPostToFbComplete(int code, const Value &result) override;

private:
    void onKeyDown(KeyEvent &event) override;
    void onKeyUp(KeyEvent &event) override;

    void addPreview();
    void addMessageBox();
    void save();
    void cancel();

    const CoreContext &m_core;
    double m_streamTime = 0;
    QString m_imageName;
    int m_imageID = 0;
    bool m_awaitsGuid = false;

    SmoothImage *m_imgSnapshot;
    Label *m_lMsg;
    TextArea *m_edMessage;
    Button *m_btnVKBookmarkTitle;
    Button *m_btnYes;
    Button *m_btnNo;
};

} // namespace orvelin
