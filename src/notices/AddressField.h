#pragma once

#include "controls/JexCombobox.h"
#include "controls/PictureButtons.h"
#include "notices/DeleteButton.h"

#include <QObject>

class QGridLayout;

namespace orvelin {

class Label;

/// A caption, an e-mail address with a list of the stored ones, a button that takes the chosen one
/// off that list and one that opens the on-screen keyboard. All are children of `group`.
class AddressField final : public QObject
{
    Q_OBJECT

public:
    /// A field that is not `editable` still takes text from the on-screen keyboard.
    AddressField(const QString &caption, bool editable, QWidget *group);

    /// Fills columns 0 to 2 of a new row.
    void addTo(QGridLayout *grid) const;
    /// Each item's data is the address's id on the service.
    void setAddresses(const QList<JexCombobox::Item> &addresses);
    QString text() const { return box->editedText(); }
    void setEnabled(bool enabled) const;

    Label *const label;
    JexCombobox *const box;
    DeleteButton *const deleter;
    VirtualKeyboardButton *const opener;

signals:
    /// The address has left the list.
    void deleted(int emailID);

private:
    void deleteSelected();
};

} // namespace orvelin
