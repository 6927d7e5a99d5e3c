#pragma once

#include "platform/ui/Key.h"
#include "platform/ui/Stage.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"

#include <gtest/gtest.h>

#include <QImage>

#include <initializer_list>
#include <optional>
#include <string>

namespace orvelin::test {

/// These go through Qt's own input events, as a keyboard and a mouse would, to the current stage.
void keyDown(Key key, bool autoRepeat = false);
void keyUp(Key key);
void press(Key key, int times = 1);
void press(std::initializer_list<Key> keys);
void type(const QString &text);

/// At the widget's centre unless a point is given. Whatever lies on top there gets the event, so a
/// click beneath a modal pop-up does nothing.
void click(QWidget *widget, std::optional<QPoint> point = std::nullopt);
void doubleClick(QWidget *widget, std::optional<QPoint> point = std::nullopt);
void hover(QWidget *widget, std::optional<QPoint> point = std::nullopt);

/// Saves the stage as NAME.png in the folder that ORVELIN_SCREENSHOTS names; without it does
/// nothing. QT_SCALE_FACTOR=2 gives the picture of a 1920 x 1080 television.
void screenshot(const QString &name);

/// Names a case by the theme that its parameter chooses: light where it is true.
std::string themeCaseName(const testing::TestParamInfo<bool> &info);

/// The pixels of `picture` that show `area`, given in units: at another scale, more or fewer, and
/// those where its edges fall in part.
QRect pixelsOf(const QImage &picture, const QRect &area);

/// The contrast of two colours, from 1 to 21, as readers of screens reckon it.
double contrast(QColor one, QColor other);
/// How the strongest pixel of a text in the area stands out from the colour that most of the
/// area has, which is what lies beneath the text.
double textContrast(const QImage &picture, const QRect &area);

/// The visible pop-up on top, whatever its class, or null.
QWidget *topMostPopUp(Stage &stage);

/// The top-most visible pop-up of that class, or null.
template <typename PopUp>
PopUp *topMostOf(Stage &stage)
{
    PopUp *found = nullptr;
    for (QWidget *candidate : stage.popUps().visible())
        found = qobject_cast<PopUp *>(candidate) ? static_cast<PopUp *>(candidate) : found;
    return found;
}

/// A shown, active stage of 960 x 540 units in the dark theme, on a clock that stands still.
class StageTest : public testing::Test
{
protected:
    /// `scaleFactor` is the one that the program would have put into force, as QT_SCALE_FACTOR.
    explicit StageTest(qreal scaleFactor = 1);

    /// Adds a pop-up and centres it.
    template <typename PopUp>
    PopUp *open(PopUp *popUp, Modality modality = Modality::Modal)
    {
        stage.popUps().add(popUp, modality);
        stage.popUps().center(popUp);
        settle();
        return popUp;
    }

    /// Centres the pop-up, saves the stage as NAME, expects that the pop-up lies inside the stage
    /// with room for all that it holds, and removes it.
    void lookAtAndClose(QWidget *popUp, const QString &name);

    ManualClock clock;
    Stage stage;
};

} // namespace orvelin::test
