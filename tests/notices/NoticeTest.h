/*
 * Gives the notice tests a stage on which they can open a form, read what a window says, and see
 * which requests and key releases came out. Requests end in a list instead of the service, so no
 * answer follows unless a test gives one.
 */
#pragma once

#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "player/PlayerDialogs.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"

#include <QTextDocumentFragment>

namespace orvelin::test {

class NoticeTest : public CoreTest
{
protected:
    static constexpr auto kPage = "https://tv.example/"_L1;

    NoticeTest()
    {
        // Counts the key releases that the open window let through to the stage.
        Keys::onUp(&stage, &stage, [this](const KeyEvent &) { ++escapedKeyUps; });
    }

    /// Opens one of the two forms as the player shell does.
    template <typename Window>
    Window *openForm(const QString &title = u"News"_s)
    {
        auto *form = open(new Window(core()));
        BookmarkPars pars{95.6, {}, devserver::kSubscriber, u"Orvelin"_s};
        pars.playingItem.title = title;
        form->initWithPars(pars);
        form->saveFunc = [this](const BookmarkRequest &request) { saved.append(request); };
        return form;
    }

    /// All that the window's visible labels say.
    static QString textOf(const QWidget *window)
    {
        QString text;
        for (const Label *label : window->findChildren<Label *>()) {
            // Asks whether the label would show with its window, so it also works for a window not
            // yet shown. Markup is then resolved, and only escaped tags remain as text.
            if (label->isVisibleTo(window))
                text += QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        }
        return text;
    }

    QList<BookmarkRequest> saved;
    int escapedKeyUps = 0;
};

} // namespace orvelin::test
