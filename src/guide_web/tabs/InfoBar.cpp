/*
 * Builds and refreshes the strip above the guide: a row for the audio language and a row for the
 * clock, the time shift and the stream figures. relabel writes the captions and fits their widths,
 * so the methods that change the font size, the languages or the mobile flag end with it.
 * updateTime moves just the clock on. A language goes to the player through chooseLanguage, while
 * followPlayerLanguage goes the other way and sets the list from the player's state.
 */
#include "guide_web/tabs/InfoBar.h"

#include "controls/ClickableLabel.h"
#include "controls/JexCombobox.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "platform/base/Literals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"
#include "skins/Palette.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QMargins kMargins{8, 5, 8, 0};
constexpr int kGap = 6;
/// Room that a caption gets beyond its text, in the dark and in the light theme.
constexpr int kDarkCaptionPadding = 10;
constexpr int kLightCaptionPadding = 6;

// Gives the box its layout, so the box must not have one yet. The layout is returned for callers
// to add stretches or change the spacing.
QHBoxLayout *fillRow(QWidget *box, std::initializer_list<QWidget *> items)
{
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (QWidget *item : items)
        row->addWidget(item);
    return row;
}

} // namespace

InfoBar::InfoBar(const PanelContext &panel, QWidget *parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_streamInfo(panel.guide)
    , m_hboxAudioInfo(new QWidget)
    , m_laAudioLang(new Label({}, "caption"))
    , m_cbLangCodes(new JexCombobox)
    , m_laLangCodeCount(new Label({}, "caption"))
    , m_hboxLaikas(new QWidget)
    , m_laLaikas(new Label({}, "caption"))
    , m_laCurrentTime(new Label({}, "epgClock"))
    , m_laEpgTimeLabel(new ClickableLabel({}, "epgTimeLabel"))
    , m_vboxParams(new QWidget)
    , m_laDelayInSecs(new Label({}, "epgStreamInfo"))
    , m_laBufferSeqs(new ClickableLabel({}, "epgStreamInfo"))
{
    Style::setName(this, "noBorders");
    m_laCurrentTime->setTruncating(false);
    m_laEpgTimeLabel->setCursor(Qt::PointingHandCursor);
    m_laBufferSeqs->setCursor(Qt::PointingHandCursor);
    m_laDelayInSecs->hide();
    m_laBufferSeqs->hide();

    fillRow(m_hboxAudioInfo, {m_laAudioLang, m_cbLangCodes, m_laLangCodeCount})->addStretch();
    fillRow(m_vboxParams, {m_laDelayInSecs, m_laBufferSeqs})->setSpacing(0);
    QHBoxLayout *clockRow = fillRow(m_hboxLaikas, {m_laLaikas, m_laCurrentTime, m_laEpgTimeLabel});
    // The stretch takes up the spare width, which keeps the clock on the left and pushes the
    // stream figures to the right edge.
    clockRow->addStretch();
    clockRow->addWidget(m_vboxParams);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addWidget(m_hboxAudioInfo);
    column->addWidget(m_hboxLaikas);
    const AgentTraits &agent = panel.guide.core.agent;
    // Comes after the layouts have given these widgets a parent: setHidden(false) on a widget
    // without one would open it as a window of its own.
    m_hboxAudioInfo->setHidden(!agent.offersAudioLanguages);
    m_laEpgTimeLabel->setHidden(!agent.offersTimeShift);

    connect(m_cbLangCodes, &JexCombobox::change, this,
            [this] { chooseLanguage(selectedLanguage()); });
    connect(m_laEpgTimeLabel, &ClickableLabel::clicked, this, &InfoBar::timeShiftClicked);
    connect(m_laBufferSeqs, &ClickableLabel::clicked, this, &InfoBar::pinSourceServer);
    // The Enter that opens or closes the list must not also play the guide's row.
    Keys::onUp(m_cbLangCodes, this, [this](KeyEvent &event) {
        if (isVisible() && (event.key() == Key::Enter || event.key() == Key::Space))
            event.stopPropagation();
    });
    // An empty string still yields one entry, so the list has something to show before any
    // languages are given.
    setAudioLanguages({});
}

void InfoBar::applyMetrics(const PanelMetrics &metrics)
{
    Style::set(this, "fontSize", metrics.uiFontSize);
    m_hboxAudioInfo->setFixedHeight(metrics.audioRowHeight);
    m_cbLangCodes->setFixedSize(metrics.languagesWidth, metrics.languagesHeight);
    m_hboxLaikas->setFixedHeight(metrics.clockRowHeight);
    // The row gives them its height anyway. Fixed in both directions, a label whose text changes,
    // as these do every second, has the panel laid out again only where its size must change.
    m_laCurrentTime->setFixedHeight(metrics.clockRowHeight);
    m_laDelayInSecs->setFixedSize(metrics.delayWidth, metrics.clockRowHeight);
    m_laBufferSeqs->setFixedSize(metrics.bufferWidth, metrics.clockRowHeight);
    // Must follow the new font size, because the caption widths are measured with it.
    relabel();
}

void InfoBar::relabel()
{
    m_laAudioLang->setText(qtTrId("epg.audioLang"));
    m_laLangCodeCount->setText(qtTrId("epg.audioLangCount").arg(m_cbLangCodes->items().size()));
    m_cbLangCodes->setToolTip(m_mobile ? QString() : qtTrId("epg.audioLang.toolTip"));
    m_laLaikas->setText(qtTrId("epg.time"));

    const QString &place = m_panel.guide.playerSettings.epgTimeLabel;
    // Three cases: the plain caption while the shift is off, the name of the place while it is on,
    // and a "not set" text if it is on but no name is stored.
    if (!m_panel.timeShift.isOn())
        m_laEpgTimeLabel->setText(qtTrId("epg.timeLabel"));
    else
        m_laEpgTimeLabel->setText(place.isEmpty() ? qtTrId("settings.notSet") : place);
    m_laEpgTimeLabel->setToolTip(qtTrId("epg.timeLabel.toolTip"));

    // fontMetrics gives the styled font only once a widget is polished, so this is forced before
    // measuring. The bar goes first, as its labels can inherit its font.
    ensurePolished();
    const int padding = Palette::current().isLight ? kLightCaptionPadding : kDarkCaptionPadding;
    for (QLabel *label :
         std::initializer_list<QLabel *>{m_laLaikas, m_laEpgTimeLabel, m_laAudioLang}) {
        label->ensurePolished();
        // A text 60 pixels wide gets 66 in the light theme and 70 in the dark one. The width is
        // fixed, so a caption changed elsewhere would keep the old one.
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(label->text()) + padding);
    }
    updateTime();
}

void InfoBar::updateTime()
{
    m_laCurrentTime->setText(m_panel.timeShift.now().toString(u"HH:mm:ss"));
    // Fitted anew for each text, since digits may differ in width.
    m_laCurrentTime->setFixedWidth(m_laCurrentTime->sizeHint().width());
}

void InfoBar::adjustForMobile()
{
    m_mobile = true;
    relabel();
}

void InfoBar::setAudioLanguages(const QString &languages)
{
    QList<JexCombobox::Item> items;
    // Each entry's place matters, as the player is addressed by it. split keeps empty parts, so
    // "a;;b" makes three entries and b stays the third.
    for (const QString &name : (languages.isEmpty() ? u"pagrindinė"_s : languages).split(u';'))
        items.append({name, {}, {}});
    m_cbLangCodes->setItems(items);
    // Needed after the items are set, because the caption with the count reads them.
    relabel();
}

QStringList InfoBar::audioLanguages() const
{
    QStringList names;
    for (const JexCombobox::Item &item : m_cbLangCodes->items())
        names.append(item.label);
    return names;
}

void InfoBar::followPlayerLanguage()
{
    const int language = m_panel.guide.playerState.getAudioLangNdx();
    // The player counts from 1 and the list from 0, so 2 selects index 1 and 0 gives -1, none. A
    // number beyond the list falls back to the first entry: with two items, 3 selects index 0.
    m_cbLangCodes->setSelectedIndex(language > m_cbLangCodes->items().size() ? 0 : language - 1);
}

int InfoBar::selectedLanguage() const
{
    return m_cbLangCodes->selectedIndex();
}

void InfoBar::chooseLanguage(int index)
{
    m_cbLangCodes->setSelectedIndex(index);
    // Reads the selection back instead of trusting the argument, so the player is told nothing
    // when no entry is selected. Index 0 goes out as language 1.
    if (selectedLanguage() >= 0)
        m_panel.guide.playerCommands.setAudioLang(index + 1, true);
}

void InfoBar::showStreamDelay(double position, int sequences, const QString &prefix)
{
    m_laDelayInSecs->setText(m_streamInfo.delayText(m_panel.data.playingItem(), position));
    // A hidden label takes no room in the row, so an empty figure leaves no gap.
    m_laDelayInSecs->setHidden(m_laDelayInSecs->text().isEmpty());
    m_laBufferSeqs->setText(
        StreamInfo::sequencesText(sequences, m_streamInfo.sourceFixedText() + prefix));
    m_laBufferSeqs->setHidden(m_laBufferSeqs->text().isEmpty());
}

void InfoBar::clearStreamDelay()
{
    m_laDelayInSecs->clear();
    m_laDelayInSecs->hide();
    m_laBufferSeqs->clear();
    m_laBufferSeqs->hide();
}

void InfoBar::setStreamInfoVisible(bool visible)
{
    // Acts on the box around both figures. Each label keeps its own hidden state, so showing the
    // box again does not bring back an empty one.
    m_vboxParams->setVisible(visible);
}

} // namespace orvelin
