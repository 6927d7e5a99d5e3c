#pragma once

#include "core/ServiceClient.h"
#include "player/PlayerDialogs.h"

namespace orvelin {

class AddressField;
class CheckBox;
struct CoreContext;
class TextInput;

/// Has the playing position saved as a bookmark: for the user, for another user and, in the
/// service's own build, as a link sent by e-mail. It saves once and stays open until it is closed.
/// Its own calls only read and delete the stored addresses; the save is `saveFunc`'s.
class SendBookmark final : public BookmarkWindow
{
    Q_OBJECT

public:
    explicit SendBookmark(const CoreContext &core);

    void initWithPars(const BookmarkPars &pars) override;
    void onBookmarkSaved(const QString &guid) override;
    /// Takes the focus back from a guide that has reloaded its bookmarks.
    void focusAfterBookmarkSend();

private:
    void onKeyUp(KeyEvent &event) override;

    QGridLayout *addGroup();
    KeyboardField *addTextField(QGridLayout *group, const QString &caption);
    AddressField *addAddressField(QGridLayout *group, const QString &caption);
    CheckBox *addTickBox(QGridLayout *group, const QString &caption);
    QGridLayout *addLinkGroup();
    void mapFocus();

    void showAddresses(const Value &rows);
    void updateEnabled();
    QString defaultSubject() const;
    bool checkEntries();
    void save();
    void closeDialog();

    const CoreContext &m_core;
    ServiceClient m_mainDM;
    BookmarkPars m_initPars;
    bool m_saved = false;

    KeyboardField *m_title;
    CheckBox *m_cxSaveForSelf;
    CheckBox *m_cxSaveForOtherUser;
    AddressField *m_otherUserEmail;
    CheckBox *m_cxSendThroughEmail;
    AddressField *m_sendEmail;
    KeyboardField *m_subject;
    TextInput *m_edBookmark;
    Button *m_btnYes;
    Button *m_btnNo;
};

} // namespace orvelin
