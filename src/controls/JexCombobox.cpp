/*
 * Keeps the items and the selected index, and builds a DropDownList only while the box is open.
 * Clicks and keys go through choose(), which selects and raises change(); setSelectedIndex()
 * updates label, field and open list without that signal. In an editable box the text leads
 * instead, and followTyping() derives the index from it. A non-null m_list is what counts as open,
 * so opening and closing both turn on that pointer.
 */
#include "controls/JexCombobox.h"

#include "controls/DropDownList.h"
#include "controls/TextInput.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Stage.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kHeight = 26;
constexpr int kTextLeft = 8;
constexpr int kArrowWidth = 20;

} // namespace

JexCombobox::JexCombobox(QWidget *parent)
    : Button(parent)
{
    connect(this, &Button::clicked, this, [this] { isOpen() ? closeList() : openList(); });
}

JexCombobox::~JexCombobox()
{
    delete m_list;
}

JexCombobox *JexCombobox::around(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto *box = qobject_cast<JexCombobox *>(widget))
            return box;
    }
    return nullptr;
}

void JexCombobox::setItems(const QList<Item> &items)
{
    m_items = items;
    // An editable box keeps its text and only looks up its index among the new items. Otherwise
    // the first is selected, or none if the list is empty.
    if (m_input)
        followTyping();
    else
        setSelectedIndex(0);
    updateGeometry();
    // An open list still holds rows made from the former items, so it has to go.
    closeList();
}

void JexCombobox::setSelectedIndex(int index)
{
    // An index out of range becomes -1, for which value() yields an empty item, so the label is
    // cleared too.
    m_selectedIndex = index >= 0 && index < m_items.size() ? index : -1;
    setText(m_items.value(m_selectedIndex).label);
    if (m_input)
        m_input->setText(text());
    if (m_list)
        m_list->setCurrentRow(m_selectedIndex);
    update();
}

QVariant JexCombobox::selectedData() const
{
    return m_items.value(m_selectedIndex).data;
}

bool JexCombobox::selectData(const QVariant &data)
{
    // The first match wins when several items carry equal data.
    const auto found = std::ranges::find(std::as_const(m_items), data, &Item::data);
    if (found == m_items.cend())
        return false;
    setSelectedIndex(int(found - m_items.cbegin()));
    return true;
}

void JexCombobox::setEditable(bool editable)
{
    if (editable == (m_input != nullptr))
        return;
    setFocusProxy(nullptr);
    delete std::exchange(m_input, nullptr);
    if (editable) {
        m_input = new TextInput(this);
        m_input->setText(text());
        connect(m_input, &TextInput::change, this, [this] {
            // The index is brought up to date first, so that handlers of change() read the one
            // that fits the text.
            followTyping();
            emit change();
        });
        setFocusProxy(m_input);
        placeInput();
        m_input->show();
    }
    update();
}

QString JexCombobox::editedText() const
{
    return m_input ? m_input->text() : text();
}

void JexCombobox::setEditedText(const QString &text)
{
    if (m_input)
        m_input->setText(text);
    else
        setText(text);
    followTyping();
}

void JexCombobox::editText(const QString &text)
{
    setEditedText(text);
    emit change();
}

void JexCombobox::openList()
{
    Stage *stage = Stage::current();
    // window() is never null, so this also returns when there is no current stage, before the
    // pointer is dereferenced.
    if (isOpen() || m_items.isEmpty() || !isEnabled() || window() != stage)
        return;

    m_list = new DropDownList(*stage, this);
    // Rows are added in the order of m_items, which lets a clicked row serve as the item index.
    for (const Item &item : std::as_const(m_items))
        new QListWidgetItem(item.icon, item.label, m_list);
    m_list->setCurrentRow(m_selectedIndex);
    m_list->drop(m_rowCount);

    connect(m_list, &DropDownList::clicked, this, [this](const QModelIndex &index) {
        // Closing first means that handlers of change() find the box closed. The index outlives
        // this, as closeList() only schedules the deletion.
        closeList();
        choose(index.row());
    });
    connect(m_list, &DropDownList::dismissed, this, &JexCombobox::closeList);
    update();
    emit opened();
}

void JexCombobox::closeList()
{
    if (!m_list)
        return;
    // The pointer is cleared before the list is hidden, so a nested call returns at once and
    // closed() is raised once. The deletion is put off because the call may come from one of the
    // list's own signals.
    DropDownList *list = std::exchange(m_list, nullptr);
    list->hide();
    list->deleteLater();
    list->disconnect(this);
    update();
    emit closed();
}

QSize JexCombobox::sizeHint() const
{
    // Applies the style first, as it may change the font that is measured. A widest label of 100
    // gives 8 + 100 + 20 + 4 = 132.
    ensurePolished();
    int widest = 0;
    for (const Item &item : m_items)
        widest = qMax(widest, fontMetrics().horizontalAdvance(item.label));
    return {textLeft() + widest + kArrowWidth + 4, kHeight};
}

int JexCombobox::textLeft() const
{
    return kTextLeft;
}

void JexCombobox::paintContent(QPainter &painter, const QRect &)
{
    Icons::paint(painter, QRectF(width() - kArrowWidth - 1, 0, kArrowWidth, height()),
                 isOpen() ? "expand_less" : "expand_more", painter.pen().color());
    // The field of an editable box shows the text itself.
    if (m_input)
        return;
    const QRect room = rect().adjusted(textLeft(), 0, -kArrowWidth, 0);
    painter.setFont(fontFitting(room.size(), Qt::TextSingleLine));
    painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width() + 1));
}

void JexCombobox::onKeyDown(KeyEvent &event)
{
    const int count = int(m_items.size());
    // Repeats are ignored, or holding Enter would open and close the list in turn.
    if (event.key() == Key::Enter && !event.isAutoRepeat())
        isOpen() ? closeList() : openList();
    else if (event.key() == Key::Down && isOpen())
        choose((m_selectedIndex + 1) % count);
    else if (event.key() == Key::Up && isOpen())
        choose((m_selectedIndex > 0 ? m_selectedIndex : count) - 1);
}

void JexCombobox::resizeEvent(QResizeEvent *)
{
    placeInput();
}

void JexCombobox::hideEvent(QHideEvent *)
{
    // The list lies on the stage and not in the box, so it would not vanish along with it.
    closeList();
}

void JexCombobox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        closeList();
    Button::changeEvent(event);
}

void JexCombobox::choose(int index)
{
    setSelectedIndex(index);
    emit change();
}

void JexCombobox::followTyping()
{
    // Compares whole labels, case included, and takes the first of equal ones; text that matches
    // none gives -1 and is left as it stands.
    const auto found = std::ranges::find(std::as_const(m_items), editedText(), &Item::label);
    m_selectedIndex = found == m_items.cend() ? -1 : int(found - m_items.cbegin());
}

void JexCombobox::placeInput()
{
    // Leaves 22 at the right for the arrow: a box 200 wide gets a field of 178.
    if (m_input)
        m_input->setGeometry(rect().adjusted(0, 0, -kArrowWidth - 2, 0));
}

} // namespace orvelin
