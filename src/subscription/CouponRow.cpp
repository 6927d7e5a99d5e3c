#include "subscription/CouponRow.h"

#include "controls/KeyboardField.h"
#include "core/AlertDialog.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"

#include <QHBoxLayout>

namespace orvelin {
namespace {

constexpr int kShortestCode = 6;
constexpr int kLongestCode = 20;
constexpr int kFieldWidth = 240;
constexpr int kButtonWidth = 130;
constexpr int kGap = 8;

} // namespace

CouponRow::CouponRow(const CoreContext &core, int userID, int captionWidth, QWidget *parent)
    : QWidget(parent)
    , tiCoupon(new KeyboardField({}, KeyboardField::Full, this))
    , btnActivateCpn(new Button({}, "blueButton"))
    , m_core(core)
    , m_userID(userID)
    , m_mainDM(core)
{
    tiCoupon->label->setFixedWidth(captionWidth - kGap);
    tiCoupon->input->setFixedWidth(kFieldWidth);
    tiCoupon->input->setMaxChars(kLongestCode);
    btnActivateCpn->setFixedWidth(kButtonWidth);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kGap);
    row->addWidget(tiCoupon->label);
    row->addWidget(tiCoupon->input);
    row->addWidget(tiCoupon->opener);
    row->addWidget(btnActivateCpn);
    row->addStretch();

    m_mainDM.setFaultHandler([this](const NetError &) { emit failed(); });
    m_mainDM.onLoaded(MainDM::OPN_applyCoupon, this, &CouponRow::onCouponApplied);
    connect(tiCoupon->input, &TextInput::change, this,
            [this] { btnActivateCpn->setEnabled(tiCoupon->text().size() >= kShortestCode); });
    connect(btnActivateCpn, &Button::clicked, this, [this] {
        if (m_coupon.state() == Coupon::State::Idle)
            checkCoupon();
        else
            startOver();
    });
    Texts::follow(this, [this] {
        tiCoupon->label->setText(qtTrId("pay.coupon"));
        showState();
    });
}

void CouponRow::resetCoupon()
{
    m_check.reset();
    m_coupon.reset();
    tiCoupon->input->clear();
    showState();
    emit discountChanged();
}

void CouponRow::checkCoupon()
{
    m_coupon.beginCheck();
    showState();
    m_check = makeLater<ServiceClient>(m_core);
    m_check->setFaultHandler([row = QPointer(this)](const NetError &) {
        if (row)
            emit row->failed();
    });
    m_check->onLoaded(MainDM::OPN_getCoupon, this, &CouponRow::onCouponChecked);
    (*m_check)->getCoupon({.userID = m_userID,
                           .couponText = tiCoupon->text().trimmed(),
                           .orderCount = m_order.orderCount,
                           .orderType = m_order.orderType,
                           .language = Texts::id()});
}

void CouponRow::onCouponChecked(const Value &answer)
{
    if (!answer.isRecord())
        return;
    const CouponTerms terms = CouponTerms::from(answer);
    if (terms.couponID <= 0) {
        startOver();
        AlertDialog::showInfo(terms.notes);
    } else if (!m_coupon.activateCoupon(terms, m_order.price)) {
        resetCoupon();
        AlertDialog::showInfo(qtTrId("pay.failedCouponTerms"));
    } else {
        showState();
        emit discountChanged();
        if (m_coupon.state() == Coupon::State::Asking)
            processCoupon();
    }
}

void CouponRow::processCoupon()
{
    const auto *question =
        AlertDialog::show(AlertDialog::STYLE_INFO,
                          m_coupon.terms().couponText + "\n\n"_L1 + qtTrId("pay.activate") + u'?',
                          qtTrId("alert.header.couponInfo"), AlertDialog::YES | AlertDialog::NO,
                          nullptr, {}, AlertDialog::YES);
    connect(question, &AlertDialog::closed, this, [this](int detail) {
        if (detail == AlertDialog::YES)
            applyCoupon();
        else
            resetCoupon();
    });
}

void CouponRow::applyCoupon()
{
    if (!m_coupon.beginApplying())
        return;
    const CouponTerms &terms = m_coupon.terms();
    m_mainDM->applyCoupon({.userID = m_userID,
                           .couponID = terms.couponID,
                           .expiry = terms.expiry,
                           .relatedOrderType = terms.relatedOrderType,
                           .couponText = terms.couponText,
                           .language = Texts::id()});
}

void CouponRow::onCouponApplied(const Value &answer)
{
    if (!answer.isRecord())
        return;
    if (answer[u"ID"_s].toInt() > 0) {
        connect(AlertDialog::showInfo(qtTrId("pay.coupon.success")), &AlertDialog::closed, this,
                &CouponRow::applied);
        return;
    }
    startOver();
    QString text = qtTrId("pay.coupon.error");
    if (const QString reason = answer[u"MSG"_s].toString(); !reason.trimmed().isEmpty())
        text += "\n\n"_L1 + reason;
    AlertDialog::showError(text);
}

void CouponRow::startOver()
{
    resetCoupon();
    if (isVisible())
        Focus::set(tiCoupon->input);
}

void CouponRow::showState()
{
    const bool idle = m_coupon.state() == Coupon::State::Idle;
    tiCoupon->setEnabled(!m_coupon.isAccepted());
    btnActivateCpn->setText(idle ? qtTrId("pay.activate") : qtTrId("pay.deactivate"));
    btnActivateCpn->setEnabled(idle ? tiCoupon->text().size() >= kShortestCode
                                    : m_coupon.isAccepted());
}

} // namespace orvelin
