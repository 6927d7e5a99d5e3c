#pragma once

#include <QUrl>

namespace orvelin {

/// Whether this is a complete http or https address: the only kind that is loaded or opened on the
/// word of outside data.
bool isWebAddress(const QUrl &address);

} // namespace orvelin
