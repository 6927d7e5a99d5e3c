#pragma once

#include "controls/TextControl.h"
#include "platform/ui/Button.h"

#include <QPointer>
#include <QVariant>

namespace orvelin {

class DropDownList;
class TextInput;

/// A combo box for the remote control: Enter opens and closes the list, and while it is open Up and
/// Down change the selection, wrapping at the ends. Back and Escape close the open list alone, as
/// the stage's top layer (DropDownList). It stops no other key, so a form that moves the focus by
/// arrows must ask isOpen(), as FocusMap does.
class JexCombobox : public Button, public TextControl
{
    Q_OBJECT

public:
    struct Item
    {
        QString label;
        QVariant data;
        QIcon icon;
    };

    explicit JexCombobox(QWidget *parent = nullptr);
    ~JexCombobox() override;

    /// The combo box that the widget is or lies in; null when there is none.
    static JexCombobox *around(QWidget *widget);

    const QList<Item> &items() const { return m_items; }
    /// Selects the first item, unless the box is editable: that keeps its text.
    void setItems(const QList<Item> &items);

    /// -1 for none. A selection by the program raises no change().
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Invalid without a selection.
    QVariant selectedData() const;
    /// False, and no change, when no item has this data.
    bool selectData(const QVariant &data);

    /// How many rows the open list shows at most.
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }

    /// The field of an editable box takes the focus in its place.
    void setEditable(bool editable);
    /// Null unless editable.
    TextInput *textInput() const { return m_input; }

    /// What the box shows: the selected label, or what has been typed.
    QString editedText() const override;
    void setEditedText(const QString &text);
    void editText(const QString &text) override;

    bool isOpen() const { return !m_list.isNull(); }
    void openList();
    void closeList();

    QSize sizeHint() const override;

signals:
    /// The user chose an item or edited the text.
    void change();
    void opened();
    void closed();

protected:
    /// Where the text begins.
    virtual int textLeft() const;

    void paintContent(QPainter &painter, const QRect &rect) override;

private:
    void onKeyDown(KeyEvent &event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void choose(int index);
    void followTyping();
    void placeInput();

    QList<Item> m_items;
    int m_selectedIndex = -1;
    int m_rowCount = 5;
    TextInput *m_input = nullptr;
    QPointer<DropDownList> m_list;
};

} // namespace orvelin
