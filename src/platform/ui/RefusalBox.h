#pragma once

#include <QString>

namespace orvelin::RefusalBox {

/// Shows why the program does not start, for a user who started it from the desktop's menu and so
/// sees no standard error; where standard error is a terminal the line written there suffices and
/// nothing is shown. Returns once the user has closed the box. Where no display answers, or Qt
/// draws on none, it shows nothing; if it learns that only from a fatal message of Qt's, it ends
/// the program at once with `status`. For the time before the application object.
void show(const QString &reason, int status);

} // namespace orvelin::RefusalBox
