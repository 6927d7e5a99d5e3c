#include "controls/Form.h"

#include "controls/FormKeys.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"

#include <QGridLayout>

namespace orvelin {
namespace {

constexpr QMargins kMargins(18, 14, 18, 14);
constexpr int kGap = 8;
constexpr int kButtonGap = 12;
constexpr int kButtonWidth = 120;

} // namespace

Form::Form(QWidget *parent)
    : JexTitleWindow(parent)
    , m_grid(new QGridLayout(body()))
{
    m_grid->setContentsMargins(kMargins);
    m_grid->setSpacing(kGap);
    followStageResizes();

    Keys::onDown(this, this, [this](KeyEvent &event) {
        if (!isHidden())
            onKeyDown(event);
    });
    Keys::onUp(this, this, [this](KeyEvent &event) {
        if (!isHidden())
            onKeyUp(event);
    });
    if (Stage *stage = Stage::current())
        m_focusWatch =
            connect(&stage->focus(), &FocusManager::currentChanged, this, &Form::followFocus);
}

// The focus moves while QWidget's destructor runs, when this part of the form is gone.
Form::~Form()
{
    disconnect(m_focusWatch);
}

void Form::closeForm()
{
    PopUpUtils::removePopUp(this);
}

KeyboardField *Form::addField(const QString &caption, KeyboardField::Kind kind)
{
    auto *field = new KeyboardField(caption, kind, body());
    field->addTo(m_grid);
    FormKeys::clickOnEnter({field->opener});
    return field;
}

MessageLine *Form::addMessageLine()
{
    auto *line = new MessageLine;
    addRow(line);
    return line;
}

void Form::addRow(QWidget *widget, int firstColumn)
{
    m_grid->addWidget(widget, nextRow(), firstColumn, 1, -1);
}

void Form::addRow(QLayout *layout, int firstColumn)
{
    m_grid->addLayout(layout, nextRow(), firstColumn, 1, -1);
}

void Form::addButtons(std::initializer_list<QAbstractButton *> buttons,
                      FormKeys::OtherKeyUps others)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(kButtonGap);
    row->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (QAbstractButton *button : buttons) {
        if (button->minimumWidth() == 0)
            button->setMinimumWidth(kButtonWidth);
        row->addWidget(button);
    }
    m_grid->setRowStretch(nextRow(), 1);
    m_grid->addLayout(row, m_grid->rowCount() - 1, 0, 1, -1, row->alignment());
    FormKeys::clickOnEnter(buttons, others);
}

void Form::setKeyboardFontSize(int size)
{
    for (KeyboardField *field : findChildren<KeyboardField *>())
        field->setKeyboardFontSize(size);
}

void Form::onKeyDown(KeyEvent &event)
{
    event.stopPropagation();
    if (FormKeys::isCloseKey(event.key()))
        event.preventDefault();
    m_focusMap.apply(event);
}

void Form::onKeyUp(KeyEvent &event)
{
    event.stopPropagation();
    if (FormKeys::isCloseKey(event.key()) && !event.wasPressedElsewhere())
        emit closeRequested();
}

int Form::nextRow() const
{
    // An empty grid claims to have one row.
    return m_grid->count() == 0 ? 0 : m_grid->rowCount();
}

void Form::followFocus(QWidget *holder)
{
    if (holder != this) {
        if (isAncestorOf(holder))
            m_lastFocus = holder;
        return;
    }
    if (QWidget *control =
            m_lastFocus && m_lastFocus->isVisibleTo(this) ? m_lastFocus.data() : Focus::after(this))
        Focus::set(control);
}

} // namespace orvelin
