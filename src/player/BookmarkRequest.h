#pragma once

#include <QString>

#include <optional>

namespace orvelin {

/// What the bookmark or the share window wants saved. An absent text reaches the service as null.
struct BookmarkRequest
{
    /// Seconds of the recording.
    double streamTime = 0;
    QString title;
    bool saveForSelf = false;
    std::optional<QString> otherUserEmail;
    std::optional<QString> sendEmail;
    std::optional<QString> emailSubject;
    /// The text of the link field.
    std::optional<QString> bookmark;

    bool operator==(const BookmarkRequest &) const = default;
};

} // namespace orvelin
