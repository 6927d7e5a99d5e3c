<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert.header.couponInfo">
        <source></source>
        <translation>Coupon</translation>
    </message>
    <message id="cancrecsub.btnCancel">
        <source></source>
        <translation>Stop payment</translation>
    </message>
    <message id="cancrecsub.canceledSuccess">
        <source></source>
        <translation>Your recurring payment has been cancelled.</translation>
    </message>
    <message id="cancrecsub.explanation">
        <source></source>
        <translation>You will not be charged again, and can keep watching until the end of the period you have paid for. Enter your account password to confirm.</translation>
    </message>
    <message id="cancrecsub.haveQuestions">
        <source></source>
        <translation>Questions? Write to us at</translation>
    </message>
    <message id="cancrecsub.password">
        <source></source>
        <translation>Password</translation>
    </message>
    <message id="cancrecsub.title">
        <source></source>
        <translation>Cancel the recurring payment</translation>
    </message>
    <message id="cancrecsub.wrongPassword">
        <source></source>
        <translation>The password is wrong.</translation>
    </message>
    <message id="pay.aMonth">
        <source></source>
        <translation>a month</translation>
    </message>
    <message id="pay.aMonthPerPlayer">
        <source></source>
        <translation>a month per player</translation>
    </message>
    <message id="pay.activate">
        <source></source>
        <translation>Activate</translation>
    </message>
    <message id="pay.agree">
        <source></source>
        <translation>I accept the terms of use</translation>
    </message>
    <message id="pay.alreadySubscribed">
        <source></source>
        <translation>You already have a subscription. Order another one?</translation>
    </message>
    <message id="pay.autoSubExists">
        <source></source>
        <translation>A recurring payment is already running. Cancel it before you place a new order.</translation>
    </message>
    <message id="pay.cancelRecurr">
        <source></source>
        <translation>Stop payment</translation>
    </message>
    <message id="pay.changePlayerCount">
        <source></source>
        <translation>The number of players cannot be changed while your subscription is running.</translation>
    </message>
    <message id="pay.coupon">
        <source></source>
        <translation>Coupon</translation>
    </message>
    <message id="pay.coupon.error">
        <source></source>
        <translation>The coupon could not be applied.</translation>
    </message>
    <message id="pay.coupon.success">
        <source></source>
        <translation>The coupon has been applied. The player will now restart.</translation>
    </message>
    <message id="pay.couponInfo">
        <source></source>
        <translation>About coupons</translation>
    </message>
    <message id="pay.currency">
        <source></source>
        <translation>Currency</translation>
    </message>
    <message id="pay.deactivate">
        <source></source>
        <translation>Deactivate</translation>
    </message>
    <message id="pay.duration">
        <source></source>
        <translation>Duration</translation>
    </message>
    <message id="pay.duration.1month">
        <source></source>
        <translation>1 month</translation>
    </message>
    <message id="pay.duration.1week">
        <source></source>
        <translation>1 week</translation>
    </message>
    <message id="pay.duration.3months">
        <source></source>
        <translation>3 months</translation>
    </message>
    <message id="pay.duration.6months">
        <source></source>
        <translation>6 months</translation>
    </message>
    <message id="pay.error">
        <source></source>
        <translation>error</translation>
    </message>
    <message id="pay.failedCouponTerms">
        <source></source>
        <translation>This coupon is not valid for the offer you have chosen.</translation>
    </message>
    <message id="pay.failure1">
        <source></source>
        <translation>The payment did not go through.

</translation>
    </message>
    <message id="pay.failure3">
        <source></source>
        <translation>The payment could not be confirmed.

</translation>
    </message>
    <message id="pay.forFlashPlayer">
        <source></source>
        <translation>for the Orvelin player</translation>
    </message>
    <message id="pay.information">
        <source></source>
        <translation>A recurring payment renews every month. You can cancel it here at any time.</translation>
    </message>
    <message id="pay.lastSubName">
        <source></source>
        <translation>Last order:</translation>
    </message>
    <message id="pay.month.6">
        <source></source>
        <translation>months</translation>
    </message>
    <message id="pay.mustRegister">
        <source></source>
        <translation>Please register and log in before you subscribe.</translation>
    </message>
    <message id="pay.noSubscription">
        <source></source>
        <translation>This account has no subscription.</translation>
    </message>
    <message id="pay.oneTime">
        <source></source>
        <translation>One-time payment</translation>
    </message>
    <message id="pay.package">
        <source></source>
        <translation>package</translation>
    </message>
    <message id="pay.playerCount">
        <source></source>
        <translation>Players</translation>
    </message>
    <message id="pay.playerCountInfo">
        <source></source>
        <translation>About the number of players</translation>
    </message>
    <message id="pay.recurrCancelInfo">
        <source></source>
        <translation>The payment will be repeated every month. You can cancel it at any time on this tab.</translation>
    </message>
    <message id="pay.recurrRunning">
        <source></source>
        <translation>Renewed automatically</translation>
    </message>
    <message id="pay.recurrent">
        <source></source>
        <translation>Recurring payment</translation>
    </message>
    <message id="pay.recurrent.name">
        <source></source>
        <translation>every month</translation>
    </message>
    <message id="pay.restart">
        <source></source>
        <translation>Restart the player</translation>
    </message>
    <message id="pay.sameIP">
        <source></source>
        <translation>1 player</translation>
    </message>
    <message id="pay.sameIPNo2">
        <source></source>
        <translation>2 players</translation>
    </message>
    <message id="pay.sameIPNo3">
        <source></source>
        <translation>3 players</translation>
    </message>
    <message id="pay.save">
        <source></source>
        <translation>save</translation>
    </message>
    <message id="pay.splash.cancel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="pay.splash.doNotClose">
        <source></source>
        <translation>Do not close the player until you have paid.</translation>
    </message>
    <message id="pay.splash.payInWindow">
        <source></source>
        <translation>Complete the payment in the PayPal window.</translation>
    </message>
    <message id="pay.splash.waiting">
        <source></source>
        <translation>Waiting for your payment…</translation>
    </message>
    <message id="pay.stoped">
        <source></source>
        <translation>The payment has been cancelled.</translation>
    </message>
    <message id="pay.subDiscount">
        <source></source>
        <translation>(with a discount)</translation>
    </message>
    <message id="pay.subEnded">
        <source></source>
        <translation>Subscription%1 has ended</translation>
    </message>
    <message id="pay.subValidUntil">
        <source></source>
        <translation>Subscription%1 valid until</translation>
    </message>
    <message id="pay.subscribe">
        <source></source>
        <translation>Subscribe</translation>
    </message>
    <message id="pay.success">
        <source></source>
        <translation>Thank you, your payment has been received. The player will now restart.</translation>
    </message>
    <message id="pay.turnOffFullScreen">
        <source></source>
        <translation>To subscribe you have to leave full screen. Leave it now?</translation>
    </message>
    <message id="pay.tvPackage">
        <source></source>
        <translation>Package</translation>
    </message>
    <message id="pay.tvPackageInfo">
        <source></source>
        <translation>About the packages</translation>
    </message>
    <message id="pay.usageInfo">
        <source></source>
        <translation>Terms of use</translation>
    </message>
    <message id="pay.week.4">
        <source></source>
        <translation>week</translation>
    </message>
</context>
</TS>
