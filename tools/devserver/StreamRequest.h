#pragma once

#include "devserver/Playback.h"
#include "devserver/Recording.h"

#include <QString>

#include <optional>

namespace orvelin::devserver {

enum class RequestKind {
    Unknown,
    RawSocket,  ///< A batch, with no HTTP head.
    HttpSocket, ///< A batch, by "/s4_" or "/s3F_".
    HttpStream, ///< A batch, by "/c4_" or "/c3F_".
    Progressive,
    Playlist,
    Segment,
    Preview,
    Snapshot,
    Report,
    Command,
};

/// The kind's name in commands and traces, such as "raw" or "http-socket".
QString nameOf(RequestKind kind);
/// Nothing if no kind has this name.
std::optional<RequestKind> requestKindNamed(const QString &name);
/// "raw, http-socket, …"
QString requestKindNames();

/// A request to a stream server, taken apart. Fields that its kind lacks keep their defaults.
struct StreamRequest
{
    RequestKind kind = RequestKind::Unknown;
    /// The raw request, the HTTP target or the command.
    QString text;
    bool wellFormed = false;

    QString sessionId;
    int userId = 0;
    QString token;
    /// None if the name is not that of a recording of this service.
    std::optional<Recording> recording;
    /// The second asked for, or kLiveSequence.
    int sequence = 0;
    quint32 sessionMode = 0;
    quint32 miscPars = 0;

    // Batches
    bool fastPlayForm = false;
    std::optional<int> worker; ///< None in the older form.
    QString userCookie;
    int timeOffset = -1; ///< Milliseconds; -1 asks for the header.
    bool strict = false;
    int count = 0;
    int keyFrameMode = 0;
    int bufferLength = 0;
    QString userAgent;

    /// Of a report: the action's letter and its delay.
    QString action;
    /// Of a segment: the server's number for the playlist that names it.
    int playlist = 0;

    // Filled in by the server
    /// The status word with which it was turned down, or 0.
    int refusal = 0;
    /// Closed unanswered, or left unanswered, by the server's faults.
    bool blocked = false;
    bool unanswered = false;
    /// The session status that a command makes the server end it with, before its last sequence.
    std::optional<int> closingStatus;
    /// What it was answered with, if that was media.
    std::optional<Playback> playback;

    bool isBatch() const;
    /// The distance between the sequences of a batch.
    int step() const;

    /// Reads what a socket has sent without an HTTP head.
    static StreamRequest fromRawText(const QString &text);
    static StreamRequest fromHttpTarget(const QString &target);
};

} // namespace orvelin::devserver
