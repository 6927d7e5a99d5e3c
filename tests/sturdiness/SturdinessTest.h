#pragma once

#include "support/app/AppTest.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {

/// The whole application under abuse.
class SturdinessTest : public AppTest
{
protected:
    /// Whether the run has asked to restart or to end since this was last called.
    bool runHasEnded();
    /// Starts a run in this interface style, logged in whatever became of the last one.
    void relaunch(int style);
    /// Closes what is open, as a user would, until keys reach the application; a run that ends on
    /// the way is started again.
    bool returnToThePicture(int style);
    /// Types the number of the first channel that anyone may watch.
    bool startsAChannel();
    void healService();

private:
    /// Names what keeps the picture away, and takes its picture.
    void describeWhatHolds();

    int m_endings = 0;
};

} // namespace orvelin::test
