#pragma once

#include "controls/RadioButtonGroup.h"
#include "subscription/Pricing.h"

#include <QWidget>

class QBoxLayout;

namespace orvelin {

class Label;
class OfferBox;

/// The rows in which currency, package, duration and player count are chosen. The choices outlast
/// a reload of the offer.
class OfferSelector final : public QWidget
{
    Q_OBJECT

public:
    /// Of the column that names the rows.
    static constexpr int kCaptionWidth = 104;

    explicit OfferSelector(QWidget *parent = nullptr);

    OfferChoice choice() const;

    /// Proposes what the account had last. While that runs, only an administrator may choose
    /// another player count.
    void startFrom(const LastSubscription &last, bool isAdmin);
    void showOffer(const AvailableSubs &offer);
    /// Selects the first duration unless one is selected.
    void completeChoice();

    /// The values are currency zones.
    RadioButtonGroup gnCurrency;
    RadioButtonGroup gnSubType;
    RadioButtonGroup gnSubDurr;
    RadioButtonGroup gnPlayerCnt;

signals:
    /// The user has chosen a package, a duration or a player count.
    void choiceChanged();
    /// The former count is back by now.
    void playerCountRefused();

private:
    QBoxLayout *addRow(const char *captionKey, int spacing);
    void addPlainRow(const char *captionKey, RadioButtonGroup &group);
    void relabel();
    void rbSubNameClickHandler();
    void rbIsSameIPClickHandler(int players);
    int highestPackage() const;

    std::array<OfferBox *, AvailableSubs::kPackages> m_hbSubName{};
    std::array<OfferBox *, AvailableSubs::kDurations> m_vbSubDurr{};
    bool m_userChosePackage = false;
    std::optional<int> m_fixedPlayers;
};

} // namespace orvelin
