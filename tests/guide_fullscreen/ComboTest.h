#pragma once

#include "core/funcs/Dates.h"
#include "guide/GuideRow.h"
#include "guide/RowModel.h"
#include "guide_fullscreen/widgets/GuideHeader.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/guide/ComboRig.h"
#include "support/media/FakeEngine.h"

#include <QTextDocumentFragment>

#include <gmock/gmock.h>

namespace orvelin::test {

/// The full-screen guide against the development service, at noon on Friday 15 March 2024.
class ComboTest : public CoreTest
{
protected:
    static constexpr auto kDay = "getChannelDateEPG";
    static constexpr int kToday = 20240315;
    static constexpr int kYesterday = 20240314;

    void launch(int channel = devserver::kPlainChannel)
    {
        rig.emplace(core(), service, engine, channel);
    }
    void start(int channel = devserver::kPlainChannel)
    {
        launch(channel);
        idle();
    }
    void idle() { ASSERT_TRUE(rig->becomesIdle(clock)); }
    /// Presses the key, and waits for what the guide loads when the selection has rested.
    void step(Key key, int times = 1)
    {
        press(key, times);
        clock.advance(600ms);
        idle();
    }
    /// Back as a keyboard in a page window gives it. The remote control's Back comes up on the
    /// stage instead, where the application's key table takes it.
    void pressKeyboardBack()
    {
        stage.sendKey(KeyEvent::Down, Key::Back);
        stage.sendKey(KeyEvent::Up, Key::Back);
        settle();
    }
    void reopen()
    {
        rig->show();
        idle();
    }
    PlayingItemVO nextPlay(const std::function<void()> &action = [] { press(Key::Enter); })
    {
        const qsizetype before = rig->played.size();
        action();
        EXPECT_TRUE(waitFor([&] { return rig->played.size() > before; })) << "Nothing was played";
        return rig->played.value(before);
    }

    ComboEPG &guide() { return rig->guide; }
    GuideForm &form() { return rig->form; }
    QString title()
    {
        return QTextDocumentFragment::fromHtml(form().header->lTitle->text()).toPlainText();
    }
    static QString focused()
    {
        return Focus::current() ? Focus::current()->objectName() : QString();
    }
    qsizetype calls(const char *operation)
    {
        return service.gateway.calls(QLatin1String(operation)).size();
    }

    template <typename Row = GuideRow>
    static QList<Row> rowsOf(const GuideList *area)
    {
        return static_cast<const RowModel<Row> *>(area->list().model())->rows();
    }
    template <typename Row = GuideRow>
    static Row selected(const GuideList *area)
    {
        return rowsOf<Row>(area).value(area->selectedIndex());
    }
    GuideRow programme() { return selected(form().grdEPG); }

    static void clickRow(GuideList *area, int index)
    {
        const InfoList &list = area->list();
        // Off the middle of the stage, where the spinner may be.
        const QRect row = list.visualRect(list.model()->index(index, 0));
        click(list.viewport(), QPoint(row.left() + row.height(), row.center().y()));
    }

    /// As the program sets it up on a touch screen.
    void useTouch()
    {
        rig->settings.mobileMode_ = 1;
        guide().setGridMode(true);
        core().stage.idlePointer().setTouchScreen();
    }

    /// Taps two rows that have begun, each at its top, middle and bottom.
    void expectTapsToSelectTheirRows(GuideList *area)
    {
        InfoList &list = area->list();
        SCOPED_TRACE(list.objectName().toStdString());
        const int first = list.indexAt(QPoint(5, 5)).row();
        ASSERT_GE(first, 0);
        ASSERT_GT(list.count(), first + 3);
        for (const int index : {first + 1, first + 3}) {
            const QRect row = list.visualRect(list.model()->index(index, 0));
            for (const int y : {row.top() + 1, row.center().y(), row.bottom() - 1}) {
                list.setSelectedIndex(first);
                click(list.viewport(), QPoint(row.left() + row.height(), y));
                EXPECT_EQ(area->selectedIndex(), index) << "at " << y - row.top();
                clock.advance(600ms);
                idle();
            }
        }
    }

    /// Returns its link.
    QString addBookmark(int channel, int day, int second)
    {
        const ValueList arguments{
            devserver::kSubscriber, channel, day, second, 0, "", 1, {}, {}, {}, {}};
        return service.gateway.answer(u"saveBookmark"_s, arguments)
            .value_or(Value())[u"BM_GUID"_s]
            .toString();
    }

    FakeEngine engine;
    std::optional<ComboRig> rig;
};

} // namespace orvelin::test
