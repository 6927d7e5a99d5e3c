#pragma once

namespace orvelin {

/// The sound libraries that libmpv tries one after another print their own complaints, such as a
/// missing sound card or configuration, straight to standard error. From this call on, once a
/// process, those messages go to "orvelin.media" as every other line does. Safe on any thread, and
/// to call again.
void routeSoundLibraryMessages();

} // namespace orvelin
