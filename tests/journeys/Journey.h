#pragma once

#include "platform/base/Literals.h"
#include "support/base/Printers.h"
#include "support/program/ProgramRig.h"

#include <gmock/gmock.h>

namespace orvelin::test {

/// A test of the real program. Besides its own checks it fails if the program has printed a
/// sanitizer's report, a failed check or a secret.
class Journey : public testing::Test, protected ProgramRig
{
protected:
    explicit Journey(QSize screen = kScreen)
        : ProgramRig(screen)
    {}
    ~Journey() override;
};

/// A journey on a desktop that scales its windows already, as many do at 1.5 or 2.
class ScaledJourney : public Journey
{
protected:
    ScaledJourney(QSize screen, const char *ratio)
        : Journey(screen)
    {
        environment.insert(u"QT_SCREEN_SCALE_FACTORS"_s, QString::fromLatin1(ratio));
    }

    /// The command line of a page's or a device's window, of the size `asked` where it is valid.
    static QStringList windowOptions(bool page, QSize asked);
};

} // namespace orvelin::test
