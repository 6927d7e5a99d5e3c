/*
 * Lays out the guide's top line: the clock, the title between two named arrows, and four picture
 * buttons. A click on an arrow or on its name emits the same signal, with -1 for back and 1 for
 * forward. Names set by setArrows() reach the labels only when a timer fires, while the title and
 * the clock change at once.
 */
#include "guide_fullscreen/widgets/GuideHeader.h"

#include "controls/ClickableLabel.h"
#include "guide_fullscreen/Delays.h"
#include "guide_fullscreen/widgets/ChannelListBigPlain2.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

#include <algorithm>

namespace orvelin {

namespace {

constexpr int kHeight = 64;
constexpr int kSpacing = 6;
constexpr QSize kPictureSize(42, 44);
constexpr QSize kArrowSize(34, 44);
/// The clock and the pictures take the same room, which puts the title in the middle.
constexpr int kWingWidth = 4 * kPictureSize.width() + 3 * kSpacing;
constexpr int kArrowLabelWidth = 106;
constexpr qreal kTouchPictureOpacity = 0.7;

} // namespace

GuideHeader::GuideHeader(QWidget *parent)
    : QWidget(parent)
    , lDate(new Label({}, "guideDate", this))
    , lTime(new Label({}, "guideTime", this))
    , lLoc(new Label({}, "guideDate", this))
    , lTitle(new Label({}, "guideTitle", this))
    , btnNavLeft(new NavButtonLeftBigPlain(this))
    , lblArrowLeft(new ClickableLabel({}, "guideArrow", this))
    , lblArrowRight(new ClickableLabel({}, "guideArrow", this))
    , btnNavRight(new NavButtonRightBigPlain(this))
    , btnMenu(new MenuButtonPlain2(this))
    , btnChannelList(new ChannelListBigPlain2(this))
    , btnSettings(new SetupBigPlain2(this))
    , btnClose(new CloseBigPlain2(this))
    , m_arrowTimer(Timer::SingleShot, GuideDelays::TIMER_PAUSE_SHORT, [this] { changeArrowText(); })
{
    Style::setName(this, "guideHeader");
    setFixedHeight(kHeight);
    arrange();

    const auto back = [this] { emit arrowClicked(-1); };
    const auto forward = [this] { emit arrowClicked(1); };
    connect(btnNavLeft, &Button::clicked, this, back);
    connect(lblArrowLeft, &ClickableLabel::clicked, this, back);
    connect(btnNavRight, &Button::clicked, this, forward);
    connect(lblArrowRight, &ClickableLabel::clicked, this, forward);
    Texts::follow(this, [this] { changeArrowText(); });
}

void GuideHeader::arrange()
{
    auto *clock = new QWidget(this);
    // This comes to 4 * 42 + 3 * 6 = 186 pixels, as much as the four pictures at the other end
    // with the gaps between them.
    clock->setFixedWidth(kWingWidth);
    auto *dateLine = new QHBoxLayout;
    dateLine->setSpacing(8);
    lDate->setTruncating(false);
    dateLine->addWidget(lDate);
    dateLine->addWidget(lLoc, 1);
    auto *clockLines = new QVBoxLayout(clock);
    clockLines->setContentsMargins(8, 0, 0, 0);
    clockLines->setSpacing(0);
    clockLines->addStretch();
    clockLines->addWidget(lTime);
    clockLines->addLayout(dateLine);
    clockLines->addStretch();
    // The clock's labels stay hidden until revealClock(), so no empty or unset time is seen. Their
    // texts can be set before that.
    for (Label *label : {lDate, lTime, lLoc})
        label->hide();

    btnNavLeft->setFixedSize(kArrowSize);
    btnNavRight->setFixedSize(kArrowSize);
    lblArrowLeft->setFixedSize(kArrowLabelWidth, kArrowSize.height());
    lblArrowRight->setFixedSize(kArrowLabelWidth, kArrowSize.height());
    // Keeps the name next to its arrow, as the left one is, when the label is wider than the text.
    lblArrowRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTitle->setWordWrap(true);
    // With its size hint ignored, a long title wraps in the room left over and cannot push the
    // arrows apart.
    lTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(kSpacing);
    row->addWidget(clock);
    row->addWidget(btnNavLeft);
    row->addWidget(lblArrowLeft);
    row->addWidget(lTitle, 1);
    row->addWidget(lblArrowRight);
    row->addWidget(btnNavRight);
    for (PictureButton *picture : {btnMenu, btnChannelList, btnSettings, btnClose}) {
        picture->setFixedSize(kPictureSize);
        row->addWidget(picture);
    }
}

void GuideHeader::setTime(const QDateTime &time, const TimeFormats &formats)
{
    lDate->setText(TimeFormats::formatter(formats.headerDate)(time));
    lTime->setText(TimeFormats::formatter(formats.headerTime)(time).toUpper());
}

void GuideHeader::setLocation(const QString &label)
{
    lLoc->setText(label);
}

void GuideHeader::revealClock()
{
    for (Label *label : {lDate, lTime, lLoc})
        label->show();
}

void GuideHeader::setTitle(const QString &html)
{
    // The exchange stores the new title and returns the old one, so the label is set only when
    // they differ.
    if (std::exchange(m_title, html) != html)
        lTitle->setHtml(html);
}

void GuideHeader::setArrows(const char *leftID, const char *rightID)
{
    // Compares and keeps the pointers, not the text. The ids must therefore outlive the header, as
    // string literals do, because they are read again when the timer fires and when the texts
    // change.
    if (leftID == m_leftID && rightID == m_rightID)
        return;
    m_leftID = leftID;
    m_rightID = rightID;
    // The labels read the ids when the timer fires, so after several quick changes they show the
    // last pair.
    m_arrowTimer.start();
}

void GuideHeader::changeArrowText()
{
    // There are no ids before the first setArrows(). Only the left one is tested, so both have to
    // be set together.
    if (!m_leftID)
        return;
    lblArrowLeft->setText(qtTrId(m_leftID).toUpper());
    lblArrowRight->setText(qtTrId(m_rightID).toUpper());
    // Both arrows take the room of the longer name, so that the title stays in the middle.
    const int width = std::max(
        {kArrowLabelWidth, lblArrowLeft->sizeHint().width(), lblArrowRight->sizeHint().width()});
    for (ClickableLabel *label : {lblArrowLeft, lblArrowRight})
        label->setFixedWidth(width);
}

void GuideHeader::setTouchLook(bool touch)
{
    // A finger cannot hover, so the pictures show at once that they are buttons.
    for (PictureButton *button :
         {btnChannelList, btnMenu, btnSettings, btnClose, btnNavLeft, btnNavRight}) {
        // Only the upSkin picture is replaced. The other two serve as sources and stay as they
        // were, so the look can be switched back and forth.
        button->setPicture(
            PictureButton::upSkin,
            button->picture(touch ? PictureButton::overSkin : PictureButton::selectedUpSkin));
        Effects::setOpacity(button, touch ? kTouchPictureOpacity : 1);
    }
    for (ClickableLabel *label : {lblArrowLeft, lblArrowRight})
        Style::setName(label, touch ? "guideArrowTouch" : "guideArrow");
}

} // namespace orvelin
