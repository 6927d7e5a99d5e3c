#pragma once

#include "platform/host/Host.h"

namespace orvelin::test {

/// A real host on `dataDir` with a 1920 × 1080 screen: the page host if `page` is an address, else
/// the device host.
std::unique_ptr<Host> makeHost(Desktop &desktop, const QString &dataDir,
                               const Configuration &configuration, const QString &page = {});

} // namespace orvelin::test
