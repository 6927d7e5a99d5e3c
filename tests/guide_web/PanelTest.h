/*
 * Opens the web guide panel on a test stage and gives the tests their tools for waiting, clicking
 * and looking at it. launch() builds the rig and the panel and connects the signals; start() also
 * waits for the first day. The panel's signals keep the flag preparing up to date, which idle()
 * polls, while items to be played gather in the rig until nextPlay() takes them out.
 */
#pragma once

#include "controls/TextInput.h"
#include "guide_web/EPG.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Style.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/guide/GuideRig.h"
#include "support/media/FakeEngine.h"

#include <gmock/gmock.h>

namespace orvelin::test {

/// The web guide panel against the development service, at noon on Friday 15 March 2024.
class PanelTest : public CoreTest
{
protected:
    static constexpr auto kDay = "getChannelDateEPG";
    static constexpr int kToday = 20240315;
    static constexpr int kYesterday = 20240314;

    /// Opens the panel as the main controller does, up to the request for the first day.
    void launch(int channel = devserver::kPlainChannel)
    {
        rig.emplace(core(), service, engine);
        epg = stage.popUps().create<EPG>(Modality::Modeless, rig->context());
        rig->attach(epg);
        // Connected before the channel is selected at the end, because that selection starts the
        // first request and its signals would otherwise be missed.
        QObject::connect(epg, &EPG::epgStartPreparingEvent, epg, [this] { preparing = true; });
        QObject::connect(epg, &EPG::epgPreparedEvent, epg, [this] { preparing = false; });
        QObject::connect(epg, &EPG::epgInitializedEvent, epg, &EPG::playReadyFade);
        QObject::connect(epg, &EPG::epgPanelReady, epg, &EPG::playShowFade);
        epg->setParams();
        epg->setEpgFontSizes();
        place();
        epg->setSelectedChannel(channel);
    }
    void start(int channel = devserver::kPlainChannel)
    {
        launch(channel);
        idle();
        clock.advance(1s);
    }
    void place()
    {
        epg->setGeometry(stage.width() - epg->minWidth(), 0, epg->minWidth(), stage.height());
    }
    void idle()
    {
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(waitFor([this] { return !preparing; }));
    }
    /// Lets the pause after a step pass, and waits for the day.
    void rest()
    {
        clock.advance(300ms);
        idle();
    }
    // Takes the oldest item first and removes it, so a later call waits for another play. If none
    // comes, the failure is recorded and an empty item returned.
    PlayingItemVO nextPlay()
    {
        EXPECT_TRUE(waitFor([this] { return !rig->played.isEmpty(); }));
        return rig->played.isEmpty() ? PlayingItemVO() : rig->played.takeFirst();
    }
    qsizetype calls(const char *operation) const
    {
        return service.gateway.calls(QLatin1String(operation)).size();
    }

    // Returns the first visible widget of the type, with the given style name if there is one. If
    // none fits, it records a failure and falls back on the first widget of the type, so at least
    // one has to exist, even if hidden.
    template <typename Widget>
    Widget &shown(const char *styleName = nullptr) const
    {
        const QList<Widget *> all = epg->findChildren<Widget *>();
        const auto found = std::ranges::find_if(all, [styleName](const Widget *widget) {
            return widget->isVisible()
                   && (!styleName || Style::name(widget) == QLatin1String(styleName));
        });
        EXPECT_NE(found, all.end());
        return *(found == all.end() ? all.first() : *found);
    }
    // Looked up again at each call, so after a change of tab it gives the grid that is visible
    // then.
    InfoGrid &grid() const { return shown<InfoGrid>(); }
    void waitForRows()
    {
        ASSERT_TRUE(waitFor([this] { return !grid().rows().isEmpty(); }));
    }
    QPoint cell(int row, int column) const
    {
        // Scrolling comes first: a row out of view has a rectangle outside the viewport, and a
        // click at its centre would miss.
        grid().scrollToRow(row);
        return grid().visualRect(grid().model()->index(row, column)).center();
    }
    void clickCell(int row, int column = 2) { click(grid().viewport(), cell(row, column)); }

    // Saves yesterday's bookmark straight at the service, past the panel, and returns the BM_GUID
    // that playBookmarkByGUID() accepts.
    QString addBookmark(int channel, int second)
    {
        const ValueList arguments{
            devserver::kSubscriber, channel, kYesterday, second, 0, "", 1, {}, {}, {}, {}};
        return service.gateway.answer(u"saveBookmark"_s, arguments)
            .value_or(Value())[u"BM_GUID"_s]
            .toString();
    }

    // Declared before the rig that is built with it, so that it is destroyed after the rig.
    FakeEngine engine;
    std::optional<GuideRig> rig;
    EPG *epg = nullptr;
    bool preparing = false;
};

} // namespace orvelin::test
