#pragma once

namespace orvelin::devserver {

/// The session status words that the servers arrive at by themselves.
enum SessionStatus {
    kStatusHealthy = 8,
    kStatusBadToken = 256,
    kStatusChallengeMismatch = 512,
    kStatusNoSequence = 8192,
    kStatusEndOfStream = 16384,
    kStatusSessionExpired = 131072,
    kStatusSubscriptionExpired = 2097152,
};

/// Stands for the live position where a request names a second.
constexpr int kLiveSequence = 100000;

} // namespace orvelin::devserver
