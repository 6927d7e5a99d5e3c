/*
 * Joins a caption, an address box and two buttons into one row of a form and keeps the box's list
 * in step with deletions. The owner supplies the addresses and hears of a deletion through a
 * signal that carries the id.
 */
#include "notices/AddressField.h"

#include "controls/FormKeys.h"
#include "controls/VirtualKeyboard.h"
#include "core/GlobalConsts.h"
#include "platform/ui/Label.h"

#include <QGridLayout>

namespace orvelin {

namespace {

constexpr QSize kBoxSize{265, 22};

} // namespace

AddressField::AddressField(const QString &caption, bool editable, QWidget *group)
    : QObject(group)
    , label(new Label(caption, "defaultSetsAndSubs", group))
    , box(new JexCombobox(group))
    , deleter(new DeleteButton(group))
    , opener(new VirtualKeyboardButton(group))
{
    box->setFixedSize(kBoxSize);
    box->setEditable(editable);
    deleter->setToolTip(qtTrId("bmk.deleteEmail"));

    connect(deleter, &Button::clicked, this, &AddressField::deleteSelected);
    connect(opener, &Button::clicked, this, [this] {
        KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(GlobalConsts::USE_DEFAULT_FONT_SIZE,
                                                             box, label->text());
    });
    FormKeys::clickOnEnter({deleter, opener}, FormKeys::OtherKeyUps::Pass);
}

void AddressField::addTo(QGridLayout *grid) const
{
    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(box);
    middle->addStretch();
    middle->addWidget(deleter);

    // rowCount() is one more than the last row's index, so this row lands below the existing ones.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addLayout(middle, row, 1);
    grid->addWidget(opener, row, 2);
}

void AddressField::setAddresses(const QList<JexCombobox::Item> &addresses)
{
    // The list may come after the user has begun to type.
    const QString typed = text();
    box->setItems(addresses);
    // With nothing typed, the box keeps whatever text the new list gives it.
    if (!typed.isEmpty())
        box->setEditedText(typed);
}

void AddressField::setEnabled(bool enabled) const
{
    box->setEnabled(enabled);
    deleter->setEnabled(enabled);
    opener->setEnabled(enabled);
}

void AddressField::deleteSelected()
{
    // Text that matches no selected entry has no id to delete.
    if (box->selectedIndex() < 0)
        return;
    QList<JexCombobox::Item> addresses = box->items();
    // Taken before the box is changed, since both the index and the id depend on its present
    // selection.
    const int emailID = addresses.takeAt(box->selectedIndex()).data.toInt();
    // The text is cleared and the box filled directly, because setAddresses() would put back the
    // text it finds.
    box->setEditedText({});
    box->setItems(addresses);
    emit deleted(emailID);
}

} // namespace orvelin
