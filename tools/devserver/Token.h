#pragma once

#include <QString>
#include <QTime>

#include <chrono>

namespace orvelin::devserver {

/// The request token of a session at a time of day, without the three digits of its counter.
QString tokenBody(quint32 seed, const QString &sessionId, QTime time);

/// Whether `token` was made for the session within `tolerance` of `now`.
bool isTokenValid(const QString &token, quint32 seed, const QString &sessionId, QTime now,
                  std::chrono::seconds tolerance);

qint32 challengeAnswer(qint32 challenge, const QString &sessionId, int addend);

} // namespace orvelin::devserver
