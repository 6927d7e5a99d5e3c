/*
 * Builds a modal message window of fixed width, fits its height to the text, and closes it by
 * button or key. The constructor lays out text above a button row, and setValues() then measures,
 * sizes and, on a parent, centres and focuses. Both ways of closing meet in dismiss(), which acts
 * once.
 */
#include "player/PlayerMessage.h"

#include "platform/base/Literals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

#include <utility>

namespace orvelin {

namespace {

constexpr int kWidth = 450;
constexpr int kTextMargin = 8;
constexpr int kFontSize = 12;
constexpr int kButtonRowHeight = 50;
/// Around the text, its margins included.
constexpr int kSpareHeight = 40;
constexpr QSize kButtonSize(150, 30);

} // namespace

PlayerMessage::PlayerMessage(QWidget *parent)
    : JexTitleWindow(parent)
    , m_text(new Label({}, "roundedCorners"))
    , m_btnClose(new Button(u"OK"_s, "blueButton"))
{
    Style::setName(this, "twPlayerMsgScreen");
    Style::set(this, "titleStyleName", u"alertPlayerMessageTitle"_s);
    Style::set(m_text, "fontSize", kFontSize);
    for (const char *padding : {"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"})
        Style::set(m_text, padding, kTextMargin);
    m_text->setWordWrap(true);
    // Keeps the label's own size hint out of the layout; the window's fixed size, set from the
    // measured text, decides instead.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *buttonRow = new QWidget;
    Style::setName(buttonRow, "msgScreen");
    buttonRow->setFixedHeight(kButtonRowHeight);
    m_btnClose->setFixedSize(kButtonSize);
    (new QHBoxLayout(buttonRow))->addWidget(m_btnClose, 0, Qt::AlignCenter);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_text, 1);
    column->addWidget(buttonRow);

    connect(m_btnClose, &Button::clicked, this, &PlayerMessage::dismiss);
    // Key presses are swallowed here and acted on at release.
    Keys::onDown(this, this, [](KeyEvent &event) { event.consume(); });
    Keys::onUp(this, this, &PlayerMessage::onKeyUp);
    followStageResizes();
    setValues({}, {});
}

void PlayerMessage::setValues(const QString &message, const QString &title)
{
    setTitle(title);
    m_text->setText(message);
    // The style sets font and padding, so it has to be applied before the height is measured.
    m_text->ensurePolished();

    const QMargins frame = insets();
    const int textWidth = kWidth - frame.left() - frame.right();
    // The measured height includes the label's padding, which kSpareHeight covers already, so it
    // is taken off: 60 measured gives 60 - 16 = 44. An empty message counts as 0, since the
    // subtraction would make it too small.
    const int textHeight =
        message.isEmpty() ? 0 : m_text->heightForWidth(textWidth) - 2 * kTextMargin;
    setFixedSize(kWidth,
                 textHeight + frame.top() + frame.bottom() + kButtonRowHeight + kSpareHeight);

    // Without a parent there is nothing to centre on, so the window is only sized.
    if (parentWidget()) {
        positionScreenToCenter();
        Focus::set(m_btnClose);
        Focus::showIndicator();
    }
}

void PlayerMessage::onKeyUp(KeyEvent &event)
{
    event.consume();
    const Key key = event.key();
    if (key == Key::Enter || key == Key::Escape || key == Key::Search || key == Key::Back)
        dismiss();
}

void PlayerMessage::dismiss()
{
    // A button click and a key, or a listener of closeMsg() that leads back here, must not close
    // the window twice.
    if (std::exchange(m_closed, true))
        return;
    hide();
    emit closeMsg();
    if (Stage *stage = Stage::current())
        stage->popUps().remove(this);
}

} // namespace orvelin
