#pragma once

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

} // namespace orvelin::test
