/*
 * Answers guide questions from a flat list of rows, each with a start and a duration in seconds,
 * unless a test installs a guide of its own.
 */
#include "support/player/FakePlayerController.h"

#include "platform/ui/Stage.h"

namespace orvelin::test {

namespace {

int startOf(const Value &row)
{
    return row[PlayingItemVO::PI_BASE_START_POS].toInt();
}

int endOf(const Value &row)
{
    return startOf(row) + row[PlayingItemVO::PI_DURATION].toInt();
}

} // namespace

void FakeResumeWindow::answer(bool startOver)
{
    emit lastItemQueryDone(startOver);
    Stage::current()->popUps().remove(this);
}

FakePlayerController::FakePlayerController(const Capabilities &runtime)
    : settings(runtime)
{}

PlayRequestVO FakePlayerController::requestFor(const Value &row, bool live)
{
    item.init(row, live);
    return PlayRequestVO(item);
}

std::optional<PlayRequestVO> FakePlayerController::indicatePlayingItem_(int second)
{
    note(__func__);
    if (programmeAt)
        return programmeAt(second);
    // Ends are exclusive, but the last row has none: with rows 0 to 1800 and 1800 to 3600, second
    // 1800 and second 5000 both pick the later row, while a second before the first row finds
    // nothing.
    for (const Value &row : rows) {
        if (startOf(row) <= second && (second < endOf(row) || &row == &rows.constLast()))
            return requestFor(row);
    }
    return std::nullopt;
}

int FakePlayerController::getCurrEpgDuration() const
{
    return rows.isEmpty() ? 0 : endOf(rows.last());
}

} // namespace orvelin::test
