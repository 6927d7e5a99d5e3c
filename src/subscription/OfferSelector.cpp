/*
 * Builds four rows of radio buttons and reads the choice back from the button groups, which hold
 * that state. The constructor fills and wires the groups; showOffer puts the service's packages
 * and durations into the cards, and startFrom proposes the account's last order. Clicks on a
 * package, duration or player count end in choiceChanged, or in playerCountRefused where the count
 * is fixed. The fallback in startFrom looks at the cards, so it can settle on package 3 only once
 * showOffer has shown that card.
 */
#include "subscription/OfferSelector.h"

#include "controls/JexRadioButton.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "subscription/OfferBox.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr int kGap = 8;
constexpr int kRadioGap = 28;
constexpr int kPackageHeight = 84;
constexpr int kDurationHeight = 56;

/// By currency zone.
constexpr QStringView kCurrencies[] = {u"$ (USD)", u"€ (EUR)", u"£ (GBP)"};

struct DurationTexts
{
    const char *name;
    const char *description;
};

// Indexed by the duration less 1, so the order has to follow SubDuration: one week is 4 there and
// stands last here.
constexpr DurationTexts kDurations[] = {
    {QT_TRID_NOOP("pay.duration.1month"), QT_TRID_NOOP("pay.recurrent")},
    {QT_TRID_NOOP("pay.duration.3months"), QT_TRID_NOOP("pay.oneTime")},
    {QT_TRID_NOOP("pay.duration.6months"), QT_TRID_NOOP("pay.oneTime")},
    {QT_TRID_NOOP("pay.duration.1week"), QT_TRID_NOOP("pay.oneTime")},
};

constexpr const char *kPlayerCounts[] = {QT_TRID_NOOP("pay.sameIP"), QT_TRID_NOOP("pay.sameIPNo2"),
                                         QT_TRID_NOOP("pay.sameIPNo3")};

// The match is case-sensitive, and an empty or unknown colour ends up as boxBlank.
const char *getBoxStyleName(const QString &color)
{
    return color == "GREEN"_L1    ? "boxGreen"
           : color == "YELLOW"_L1 ? "boxYellow"
           : color == "RED"_L1    ? "boxRed"
                                  : "boxBlank";
}

} // namespace

OfferSelector::OfferSelector(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kGap);

    for (int zone = 0; zone < std::ssize(kCurrencies); ++zone)
        gnCurrency.add(zone, kCurrencies[zone].toString());
    // Comes after the loop because addPlainRow lays out just the buttons the group already has.
    addPlainRow(QT_TRID_NOOP("pay.currency"), gnCurrency);

    QBoxLayout *row = addRow(QT_TRID_NOOP("pay.tvPackage"), kGap);
    for (int package = 1; OfferBox * &box : m_hbSubName) {
        box = new OfferBox(gnSubType.add(package++));
        box->setFixedHeight(kPackageHeight);
        row->addWidget(box, 1);
        // The handler is called directly, so a click on the card of a package that is already
        // selected still counts as the user's choice.
        connect(box, &OfferBox::clicked, this, [this, radio = box->radio] {
            radio->setSelected(true);
            rbSubNameClickHandler();
        });
    }

    row = addRow(QT_TRID_NOOP("pay.duration"), kGap);
    for (int duration = OneMonth; OfferBox * &box : m_vbSubDurr) {
        box = new OfferBox(gnSubDurr.add(duration++));
        box->setFixedHeight(kDurationHeight);
        row->addWidget(box, 1);
        connect(box, &OfferBox::clicked, box->radio, &JexRadioButton::click);
    }

    for (int players = 1; players <= std::ssize(kPlayerCounts); ++players)
        gnPlayerCnt.add(players);
    addPlainRow(QT_TRID_NOOP("pay.playerCount"), gnPlayerCnt);

    // Set before the handlers are connected, so these defaults cannot pass for a user's choice. No
    // duration is selected yet, and choice() reports OneMonth meanwhile.
    gnCurrency.setSelectedValue(0);
    gnSubType.setSelectedValue(1);
    gnPlayerCnt.setSelectedValue(1);
    connect(&gnSubType, &RadioButtonGroup::change, this, &OfferSelector::rbSubNameClickHandler);
    connect(&gnSubDurr, &RadioButtonGroup::change, this, &OfferSelector::choiceChanged);
    connect(&gnPlayerCnt, &RadioButtonGroup::change, this, &OfferSelector::rbIsSameIPClickHandler);
    Texts::follow(this, [this] { relabel(); });
}

OfferChoice OfferSelector::choice() const
{
    return {.package = gnSubType.selectedValue().value_or(1),
            .duration = gnSubDurr.selectedValue().value_or(OneMonth),
            .players = gnPlayerCnt.selectedValue().value_or(1)};
}

// An itemQty of 0 leaves both selections as they are. Only an active subscription hands over its
// player count: quantity 9 means 9 - 7 = 2 players, while 12 would mean 5, which has no button and
// becomes 1. A package the user has picked is kept.
void OfferSelector::startFrom(const LastSubscription &last, bool isAdmin)
{
    if (last.itemQty != 0) {
        if (last.active)
            gnPlayerCnt.setSelectedValue(gnPlayerCnt.button(last.playerCount()) ? last.playerCount()
                                                                                : 1);
        if (!m_userChosePackage)
            gnSubType.setSelectedValue(last.package().value_or(highestPackage()));
    }
    // Read after the count has been set above, so that the fixed count is the one just proposed.
    // No value means that any count may be chosen.
    m_fixedPlayers = last.active && !isAdmin ? gnPlayerCnt.selectedValue() : std::nullopt;
}

void OfferSelector::showOffer(const AvailableSubs &offer)
{
    for (size_t i = 0; i < m_hbSubName.size(); ++i) {
        const AvailableSubs::Package &package = offer.packages[i];
        OfferBox *box = m_hbSubName[i];
        Style::setName(box, getBoxStyleName(package.color));
        box->radio->setText(package.name);
        box->setNotes(package.notesHtml);
        box->setEnabled(package.enabled && !package.name.isEmpty());
        box->setHidden(package.name.isEmpty());
    }
    // The cards have to be up to date by now. choice() is read anew in each round, so the
    // selection can move twice: with only package 3 on offer, 1 becomes 2 and then 2 becomes 3. In
    // the opposite order it would stop at 2.
    for (int package : {1, 2}) {
        if (choice().package == package && !m_hbSubName[package - 1]->canBeChosen())
            gnSubType.setSelectedValue(package == 1 ? 2 : highestPackage());
    }
    for (size_t i = 0; i < m_vbSubDurr.size(); ++i)
        m_vbSubDurr[i]->setVisible(offer.durations[i]);
}

void OfferSelector::completeChoice()
{
    gnSubDurr.setSelectedValue(choice().duration);
}

QBoxLayout *OfferSelector::addRow(const char *captionKey, int spacing)
{
    auto *caption = new Label({}, "caption");
    caption->setFixedWidth(kCaptionWidth);
    Texts::follow(caption, [caption, captionKey] { caption->setText(qtTrId(captionKey)); });

    auto *controls = new QHBoxLayout;
    controls->setSpacing(spacing);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(caption);
    row->addLayout(controls, 1);
    // The cast relies on the constructor having installed its QVBoxLayout before it adds the first
    // row.
    static_cast<QBoxLayout *>(layout())->addLayout(row);
    return controls;
}

void OfferSelector::addPlainRow(const char *captionKey, RadioButtonGroup &group)
{
    // In line with the buttons inside the cards.
    constexpr int kIndent = 12;
    QBoxLayout *row = addRow(captionKey, kRadioGap);
    row->setContentsMargins(kIndent, 0, 0, 0);
    for (JexRadioButton *button : group.buttons()) {
        button->setCompact(true);
        row->addWidget(button);
    }
    row->addStretch();
}

void OfferSelector::relabel()
{
    for (size_t i = 0; i < m_vbSubDurr.size(); ++i) {
        m_vbSubDurr[i]->radio->setText(qtTrId(kDurations[i].name));
        m_vbSubDurr[i]->description->setText(qtTrId(kDurations[i].description));
    }
    for (int players = 1; const char *key : kPlayerCounts)
        gnPlayerCnt.button(players++)->setText(qtTrId(key));
}

void OfferSelector::rbSubNameClickHandler()
{
    m_userChosePackage = true;
    emit choiceChanged();
}

// Without a fixed count, value_or compares players with itself, so every click passes. With 2
// fixed, a click on 3 selects 2 again and moves the focus there before the signal goes out.
void OfferSelector::rbIsSameIPClickHandler(int players)
{
    if (players == m_fixedPlayers.value_or(players)) {
        emit choiceChanged();
        return;
    }
    // There is a value here, since a missing one has already returned above.
    gnPlayerCnt.setSelectedValue(*m_fixedPlayers);
    Focus::set(gnPlayerCnt.selection());
    emit playerCountRefused();
}

int OfferSelector::highestPackage() const
{
    return m_hbSubName.back()->canBeChosen() ? 3 : 2;
}

} // namespace orvelin
