#include "core/AlertDialog.h"

#include "core/AlertDialogForm.h"
#include "core/PopUpUtils.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

/// Above and below the form.
constexpr int kVerticalPadding = 15;

struct ButtonKind
{
    int flag;
    const char *name;
    const char *labelKey;
};

/// In the order in which the buttons stand.
constexpr ButtonKind kButtons[] = {
    {AlertDialog::OK, "OK", QT_TRID_NOOP("okLabel")},
    {AlertDialog::YES, "YES", QT_TRID_NOOP("yesLabel")},
    {AlertDialog::NO, "NO", QT_TRID_NOOP("noLabel")},
    {AlertDialog::CANCEL, "CANCEL", QT_TRID_NOOP("cancelLabel")},
};

QHash<int, QString> &labelOverrides()
{
    static QHash<int, QString> overrides;
    return overrides;
}

int buttonsIn(int flags)
{
    const int buttons =
        flags & (AlertDialog::OK | AlertDialog::YES | AlertDialog::NO | AlertDialog::CANCEL);
    return buttons != 0 ? buttons : AlertDialog::OK;
}

/// Invalid leaves the theme's colour.
QVariant borderColorOf(int style)
{
    switch (style) {
    case AlertDialog::STYLE_WARNING:
        return QColor(0xf6ea84);
    case AlertDialog::STYLE_INFO:
        return QColor(0x84c8f6);
    case AlertDialog::STYLE_ERROR:
        return QColor(0xf6848f);
    default:
        return {};
    }
}

} // namespace

AlertDialog *AlertDialog::show(int style, const QString &text, const QString &title, int flags,
                               const QWidget *parent, const QIcon &icon, int defaultButtonFlag)
{
    auto *box = new AlertDialog(style, text, title, flags, icon);
    Stage *stage = Stage::current();
    if (!stage) {
        box->deleteLater();
        return box;
    }

    stage->popUps().add(box, flags & NONMODAL ? Modality::Modeless : Modality::Modal);
    box->place(qFuzzyCompare(stage->scaleFactor(), 1) ? parent : nullptr);
    Button *defaultButton = box->button(defaultButtonFlag);
    Focus::set(defaultButton ? defaultButton : box->m_form->firstButton());
    return box;
}

AlertDialog *AlertDialog::showError(const QString &text)
{
    return show(STYLE_ERROR, text, qtTrId("alert.header.error"));
}

AlertDialog *AlertDialog::showWarning(const QString &text)
{
    return show(STYLE_WARNING, text, qtTrId("alert.header.attention"));
}

AlertDialog *AlertDialog::showInfo(const QString &text)
{
    return show(STYLE_INFO, text, qtTrId("alert.header.information"));
}

void AlertDialog::setLabel(int flag, const std::optional<QString> &label)
{
    if (label)
        labelOverrides().insert(flag, *label);
    else
        labelOverrides().remove(flag);
}

QString AlertDialog::label(int flag)
{
    const auto kind = std::ranges::find(kButtons, flag, &ButtonKind::flag);
    return kind != std::end(kButtons) ? labelOverrides().value(flag, qtTrId(kind->labelKey))
                                      : QString();
}

AlertDialog::AlertDialog(int style, const QString &text, const QString &title, int flags,
                         const QIcon &icon)
    : m_style(style)
    , m_text(text)
    , m_buttonFlags(buttonsIn(flags))
    , m_form(new AlertDialogForm(text, icon))
{
    setTitle(title);
    Style::set(this, "borderColor", borderColorOf(style));
    if (const QString name = Style::of(this).text("messageStyleName"); !name.isEmpty())
        Style::setName(m_form, name);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column->addWidget(m_form);

    const QString buttonStyle = Style::of(this).text("buttonStyleName");
    for (const ButtonKind &kind : kButtons) {
        if (!(m_buttonFlags & kind.flag))
            continue;
        Button *button = m_form->addButton(kind.flag);
        button->setObjectName(kind.name);
        Style::setName(button, buttonStyle);
        Texts::follow(button, [button, flag = kind.flag] { button->setText(label(flag)); });
        listenTo(button, kind.flag);
    }

    Keys::onDown(this, this, [](KeyEvent &event) {
        if (event.key() == Key::Back || event.key() == Key::Escape || event.key() == Key::Enter)
            event.consume();
    });
    Keys::onUp(this, this, [](KeyEvent &event) { event.consume(); });
}

Button *AlertDialog::button(int flag) const
{
    return m_form->button(flag);
}

void AlertDialog::focusOKButton()
{
    if (Button *ok = button(OK); ok && isVisible())
        Focus::set(ok);
}

void AlertDialog::listenTo(Button *button, int flag)
{
    connect(button, &Button::clicked, this, [this, flag] { closeWith(flag); });
    Keys::onDown(button, this, [](KeyEvent &event) { event.consume(); });
    Keys::onUp(button, this, [this, flag](KeyEvent &event) { onButtonKeyUp(event, flag); });
}

void AlertDialog::onButtonKeyUp(KeyEvent &event, int flag)
{
    event.consume();
    // The key whose press opened the box must not dismiss it unread.
    if (event.wasPressedElsewhere())
        return;
    if (event.key() == Key::Enter)
        closeWith(flag);
    else if (event.key() == Key::Escape)
        closeWith(button(NO) && !button(CANCEL) ? NO : CANCEL);
}

void AlertDialog::place(const QWidget *parent)
{
    Stage &stage = *Stage::current();
    const QSize form = m_form->measure(titleWidth(), stage.height());
    resize(form.grownBy(insets()) + QSize(0, 2 * kVerticalPadding));
    stage.popUps().center(this, parent);
}

void AlertDialog::closeWith(int detail)
{
    if (std::exchange(m_closed, true))
        return;
    hide();
    emit closed(detail);
    PopUpUtils::removePopUp(this);
}

} // namespace orvelin
