<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="alert.header.couponInfo">
        <source></source>
        <translation>Купон</translation>
    </message>
    <message id="cancrecsub.btnCancel">
        <source></source>
        <translation>Отключить</translation>
    </message>
    <message id="cancrecsub.canceledSuccess">
        <source></source>
        <translation>Автоплатёж отключён.</translation>
    </message>
    <message id="cancrecsub.explanation">
        <source></source>
        <translation>Списания прекратятся, а смотреть можно будет до конца оплаченного периода. Для подтверждения введите пароль своей учётной записи.</translation>
    </message>
    <message id="cancrecsub.haveQuestions">
        <source></source>
        <translation>Есть вопросы? Напишите нам:</translation>
    </message>
    <message id="cancrecsub.password">
        <source></source>
        <translation>Пароль</translation>
    </message>
    <message id="cancrecsub.title">
        <source></source>
        <translation>Отмена автоплатежа</translation>
    </message>
    <message id="cancrecsub.wrongPassword">
        <source></source>
        <translation>Неверный пароль.</translation>
    </message>
    <message id="pay.aMonth">
        <source></source>
        <translation>в месяц</translation>
    </message>
    <message id="pay.aMonthPerPlayer">
        <source></source>
        <translation>в месяц за плеер</translation>
    </message>
    <message id="pay.activate">
        <source></source>
        <translation>Активировать</translation>
    </message>
    <message id="pay.agree">
        <source></source>
        <translation>Принимаю условия использования</translation>
    </message>
    <message id="pay.alreadySubscribed">
        <source></source>
        <translation>У вас уже есть подписка. Оформить ещё одну?</translation>
    </message>
    <message id="pay.autoSubExists">
        <source></source>
        <translation>Автоплатёж уже подключён. Отключите его, прежде чем оформлять новый заказ.</translation>
    </message>
    <message id="pay.cancelRecurr">
        <source></source>
        <translation>Отключить</translation>
    </message>
    <message id="pay.changePlayerCount">
        <source></source>
        <translation>Пока действует подписка, число плееров изменить нельзя.</translation>
    </message>
    <message id="pay.coupon">
        <source></source>
        <translation>Купон</translation>
    </message>
    <message id="pay.coupon.error">
        <source></source>
        <translation>Не удалось применить купон.</translation>
    </message>
    <message id="pay.coupon.success">
        <source></source>
        <translation>Купон применён. Сейчас плеер перезапустится.</translation>
    </message>
    <message id="pay.couponInfo">
        <source></source>
        <translation>О купонах</translation>
    </message>
    <message id="pay.currency">
        <source></source>
        <translation>Валюта</translation>
    </message>
    <message id="pay.deactivate">
        <source></source>
        <translation>Отменить</translation>
    </message>
    <message id="pay.duration">
        <source></source>
        <translation>Срок</translation>
    </message>
    <message id="pay.duration.1month">
        <source></source>
        <translation>1 месяц</translation>
    </message>
    <message id="pay.duration.1week">
        <source></source>
        <translation>1 неделя</translation>
    </message>
    <message id="pay.duration.3months">
        <source></source>
        <translation>3 месяца</translation>
    </message>
    <message id="pay.duration.6months">
        <source></source>
        <translation>6 месяцев</translation>
    </message>
    <message id="pay.error">
        <source></source>
        <translation>ошибка</translation>
    </message>
    <message id="pay.failedCouponTerms">
        <source></source>
        <translation>Этот купон не действует для выбранного предложения.</translation>
    </message>
    <message id="pay.failure1">
        <source></source>
        <translation>Платёж не прошёл.

</translation>
    </message>
    <message id="pay.failure3">
        <source></source>
        <translation>Не удалось подтвердить платёж.

</translation>
    </message>
    <message id="pay.forFlashPlayer">
        <source></source>
        <translation>для плеера Orvelin</translation>
    </message>
    <message id="pay.information">
        <source></source>
        <translation>Автоплатёж списывается каждый месяц. Его можно отключить здесь в любое время.</translation>
    </message>
    <message id="pay.lastSubName">
        <source></source>
        <translation>Последний заказ:</translation>
    </message>
    <message id="pay.month.6">
        <source></source>
        <translation>мес.</translation>
    </message>
    <message id="pay.mustRegister">
        <source></source>
        <translation>Чтобы оформить подписку, зарегистрируйтесь и войдите.</translation>
    </message>
    <message id="pay.noSubscription">
        <source></source>
        <translation>У этой учётной записи нет подписки.</translation>
    </message>
    <message id="pay.oneTime">
        <source></source>
        <translation>Разовый платёж</translation>
    </message>
    <message id="pay.package">
        <source></source>
        <translation>пакет</translation>
    </message>
    <message id="pay.playerCount">
        <source></source>
        <translation>Плееры</translation>
    </message>
    <message id="pay.playerCountInfo">
        <source></source>
        <translation>О числе плееров</translation>
    </message>
    <message id="pay.recurrCancelInfo">
        <source></source>
        <translation>Платёж будет повторяться каждый месяц. Его можно отключить на этой вкладке в любое время.</translation>
    </message>
    <message id="pay.recurrRunning">
        <source></source>
        <translation>Подключён автоплатёж</translation>
    </message>
    <message id="pay.recurrent">
        <source></source>
        <translation>Автоплатёж</translation>
    </message>
    <message id="pay.recurrent.name">
        <source></source>
        <translation>ежемесячно</translation>
    </message>
    <message id="pay.restart">
        <source></source>
        <translation>Перезапустить плеер</translation>
    </message>
    <message id="pay.sameIP">
        <source></source>
        <translation>1 плеер</translation>
    </message>
    <message id="pay.sameIPNo2">
        <source></source>
        <translation>2 плеера</translation>
    </message>
    <message id="pay.sameIPNo3">
        <source></source>
        <translation>3 плеера</translation>
    </message>
    <message id="pay.save">
        <source></source>
        <translation>экономия</translation>
    </message>
    <message id="pay.splash.cancel">
        <source></source>
        <translation>Отмена</translation>
    </message>
    <message id="pay.splash.doNotClose">
        <source></source>
        <translation>Не закрывайте плеер до завершения оплаты.</translation>
    </message>
    <message id="pay.splash.payInWindow">
        <source></source>
        <translation>Завершите оплату в окне PayPal.</translation>
    </message>
    <message id="pay.splash.waiting">
        <source></source>
        <translation>Ожидание оплаты…</translation>
    </message>
    <message id="pay.stoped">
        <source></source>
        <translation>Платёж отменён.</translation>
    </message>
    <message id="pay.subDiscount">
        <source></source>
        <translation>(со скидкой)</translation>
    </message>
    <message id="pay.subEnded">
        <source></source>
        <translation>Подписка%1 закончилась</translation>
    </message>
    <message id="pay.subValidUntil">
        <source></source>
        <translation>Подписка%1 действует до</translation>
    </message>
    <message id="pay.subscribe">
        <source></source>
        <translation>Оформить подписку</translation>
    </message>
    <message id="pay.success">
        <source></source>
        <translation>Спасибо, платёж получен. Сейчас плеер перезапустится.</translation>
    </message>
    <message id="pay.turnOffFullScreen">
        <source></source>
        <translation>Для оформления подписки нужно выйти из полноэкранного режима. Выйти?</translation>
    </message>
    <message id="pay.tvPackage">
        <source></source>
        <translation>Пакет</translation>
    </message>
    <message id="pay.tvPackageInfo">
        <source></source>
        <translation>О пакетах</translation>
    </message>
    <message id="pay.usageInfo">
        <source></source>
        <translation>Условия использования</translation>
    </message>
    <message id="pay.week.4">
        <source></source>
        <translation>нед.</translation>
    </message>
</context>
</TS>
