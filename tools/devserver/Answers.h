#pragma once

#include "devserver/Guide.h"
#include "platform/base/Value.h"

/// The shapes that several operations' answers share.
namespace orvelin::devserver {

QString timeText(const QDateTime &time);
/// YYYYMMDD
int dayNumber(QDate day);
QDate dayOf(int number);

/// The record that answers a write.
ValueRecord accepted(int resultId);
ValueRecord refused(int errorNumber, const QString &message);

/// The record with which reads that change something report how it went.
ValueRecord outcome(int id, const QString &message = {});

ValueRecord guideRow(const Programme &programme, bool watchable);

} // namespace orvelin::devserver
