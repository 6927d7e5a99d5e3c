#include "platform/net/Amf.h"

#include <cstdint>
#include <cstdlib>

using namespace orvelin;

// Whatever decodes must be small and shallow enough to be written out and read once more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    ValueList values = amf::decodeValues(bytes).value_or(ValueList());
    for (const amf::Message &message : amf::decodePacket(bytes).value_or(QList<amf::Message>()))
        values.append(message.body);

    for (const Value &value : std::as_const(values)) {
        const auto again = amf::decodeValues(amf::encodeValue(value));
        if (!again || again->size() != 1 || again->first().type() != value.type())
            std::abort();
    }
    return 0;
}
