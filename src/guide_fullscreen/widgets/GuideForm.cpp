/*
 * Builds the guide's header above a stack of six pages and keeps the title in step with the page
 * shown. The pages are an empty one, the guide with channels, programmes and dates side by side,
 * and four with a single list each. Below the programmes lie the description and the stream
 * figures, and a description that outgrows its line borrows height from the programme list.
 * Callers reach the widgets directly through the public members.
 */
#include "guide_fullscreen/widgets/GuideForm.h"

#include "controls/ClickableLabel.h"
#include "core/GlobalConsts.h"
#include "guide_fullscreen/widgets/DescriptionBox.h"
#include "guide_fullscreen/widgets/GuideHeader.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/base/Texts.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>
#include <QStackedLayout>

namespace orvelin {

namespace {

constexpr int kGap = 8;
constexpr int kStripWidth = 138;
constexpr int kDatesWidth = 150;
constexpr int kBottomLineHeight = 74;

// Gives the text's id, not its translation, so that showTitle() looks it up anew at each call.
// Null stands for a page without a fixed title: the empty one and the guide.
const char *titleOf(int page)
{
    switch (page) {
    case GlobalConsts::COMBO_NOWON_SCREEN:
        return QT_TRID_NOOP("combo.nowOnTitle");
    case GlobalConsts::COMBO_SEACRH_SCREEN:
        return QT_TRID_NOOP("combo.searchTitle");
    case GlobalConsts::COMBO_BOOKMARKS_SCREEN:
        return QT_TRID_NOOP("combo.bookmarksTitle");
    case GlobalConsts::COMBO_HISTORY_SCREEN:
        return QT_TRID_NOOP("combo.historyTitle");
    default:
        return nullptr;
    }
}

} // namespace

GuideForm::GuideForm(QWidget *parent)
    : QWidget(parent)
    , header(new GuideHeader(this))
    , tlChannels(new GuideList(u"tlChannels"_s, this))
    , vgEPG(new QWidget(this))
    , grdEPG(new GuideList(u"grdEPG"_s, vgEPG))
    , grdDates(new GuideList(u"grdDates"_s, this))
    , grdNowOn(new GuideList(u"grdNowOn"_s, this))
    , grdSearch(new GuideList(u"grdSearch"_s, this))
    , grdBookmarks(new GuideList(u"grdBookmarks"_s, this))
    , grdHistory(new GuideList(u"grdHistory"_s, this))
    , boxDescription(new DescriptionBox(this))
    , boxParams(new QWidget(this))
    , laSourceFixed(new Label(boxParams))
    , laBufferSeqs(new ClickableLabel(boxParams))
    , laDelayInSecs(new Label(boxParams))
    , m_vsMiddleBox(new QStackedLayout)
{
    Style::setName(this, "guideBody");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addLayout(m_vsMiddleBox, 1);

    // A page's number is its place in the stack, so the order of these calls must match kEmptyPage
    // and the screen constants. A page put in between would renumber those after it.
    addPage(Qt::Vertical);
    QBoxLayout *boxEPG = addPage(Qt::Horizontal);
    boxEPG->addWidget(tlChannels);
    boxEPG->addWidget(vgEPG, 1);
    boxEPG->addWidget(grdDates);
    for (GuideList *list : {grdNowOn, grdSearch, grdBookmarks, grdHistory})
        addPage(Qt::Vertical)->addWidget(list, 1);

    tlChannels->setFixedWidth(kStripWidth);
    tlChannels->setGlides(true);
    Style::setName(&tlChannels->list(), "guideChannels");
    Style::setName(&grdDates->list(), "guideDates");
    // The days end with the one on air, so the column mostly shows the end of its list.
    grdDates->list().setWholeRows(true);
    setDatesWidth(kDatesWidth);
    arrangeProgrammeColumn();
    Texts::follow(this, [this] { showTitle(); });
}

QBoxLayout *GuideForm::addPage(Qt::Orientation orientation)
{
    auto *page = new QWidget(this);
    auto *layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, page);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    m_vsMiddleBox->addWidget(page);
    return layout;
}

void GuideForm::arrangeProgrammeColumn()
{
    Style::setName(boxParams, "guideStreamInfo");
    auto *figures = new QHBoxLayout(boxParams);
    figures->setContentsMargins(0, 0, 2 * kGap, 0);
    figures->setSpacing(kGap);
    // The type is spelled out because the labels differ in class, and a plain braced list could
    // not deduce a common one.
    for (Label *label :
         std::initializer_list<Label *>{laSourceFixed, laBufferSeqs, laDelayInSecs}) {
        label->setTruncating(false);
        figures->addWidget(label);
    }
    // setStreamFigures() shows and hides single labels but never this box, which has to be shown
    // from outside.
    boxParams->hide();

    auto *boxBottomInfo = new QWidget(vgEPG);
    Style::setName(boxBottomInfo, "guideArea");
    boxBottomInfo->setFixedHeight(kBottomLineHeight);
    auto *bottomLine = new QHBoxLayout(boxBottomInfo);
    bottomLine->setContentsMargins(0, 0, 0, 0);
    bottomLine->setSpacing(0);
    bottomLine->addWidget(boxDescription, 1);
    bottomLine->addWidget(boxParams);

    auto *column = new QVBoxLayout(vgEPG);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(grdEPG, 1);
    column->addWidget(boxBottomInfo);

    // Up to 74 pixels the description fits its line and nothing is lent. One of 150 pixels borrows
    // 76: the list is told so, and the bottom line grows to 150. The lambda may keep the local
    // pointers, since both objects belong to vgEPG.
    connect(boxDescription, &DescriptionBox::heightChanged, this, [=, this](int height) {
        const int lent = qMax(0, height - kBottomLineHeight);
        grdEPG->setHeightLent(lent);
        boxBottomInfo->setFixedHeight(kBottomLineHeight + lent);
        // Lays the column out at once instead of waiting for the event loop, so the list and the
        // line change together.
        column->activate();
    });
}

int GuideForm::page() const
{
    return m_vsMiddleBox->currentIndex();
}

void GuideForm::setPage(int page)
{
    // The title depends on the current page, so the page has to change first.
    m_vsMiddleBox->setCurrentIndex(page);
    showTitle();
}

void GuideForm::addTools(int page, QWidget *tools)
{
    // The cast holds because addPage() gives every page a QBoxLayout. Place 0 is the top of a
    // vertical page, and a second row of tools would land above the first.
    static_cast<QBoxLayout *>(m_vsMiddleBox->widget(page)->layout())->insertWidget(0, tools);
}

void GuideForm::setChannelName(const QString &html)
{
    // The name is kept even while another page is shown, and appears once the guide page is back.
    m_channelName = html;
    showTitle();
}

void GuideForm::showTitle()
{
    if (const char *id = titleOf(page()))
        header->setTitle(qtTrId(id).toHtmlEscaped());
    else
        header->setTitle(page() == kEmptyPage ? QString() : m_channelName);
}

void GuideForm::setDatesWidth(int width)
{
    grdDates->setFixedWidth(width);
}

void GuideForm::setStreamFigures(const QString &sourceFixed, const QString &sequences,
                                 const QString &delay)
{
    const auto show = [](Label *label, const QString &text) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    };
    show(laSourceFixed, sourceFixed);
    show(laBufferSeqs, sequences);
    show(laDelayInSecs, delay);
}

std::array<GuideList *, 7> GuideForm::lists() const
{
    return {tlChannels, grdEPG, grdDates, grdNowOn, grdSearch, grdBookmarks, grdHistory};
}

} // namespace orvelin
