#include "player/CommandReply.h"
#include "player/Snapshot.h"
#include "player/StatusRules.h"

#include <cstdint>
#include <cstdlib>

using namespace orvelin;

// What a stream server says besides video: the same bytes as a command's reply and as a snapshot.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));

    const CommandReply reply(QString::fromUtf8(bytes));
    for (qsizetype field = 0; field <= reply.fieldCount(); ++field) {
        const StatusRule rule = ruleForStatusWord(reply.number(field));
        if ((rule.reaction == StatusRule::Reaction::Notice) != (rule.text != nullptr))
            std::abort();
    }

    const auto snapshot = Snapshot::parse(bytes);
    if (snapshot && (snapshot->picture.isEmpty() || !bytes.endsWith(snapshot->picture)))
        std::abort();
    return 0;
}
