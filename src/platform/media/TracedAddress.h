#pragma once

#include <QString>

namespace orvelin {

/// The text with each address in it cut to its scheme, host and port: an address's user, path or
/// query may carry a password, a token or a session id. An address between quotes keeps its
/// closing quote, and what follows it.
QString withoutPathsAndQueries(const QString &text);

} // namespace orvelin
