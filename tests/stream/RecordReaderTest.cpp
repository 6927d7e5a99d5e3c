#include "stream/wire/RecordReader.h"
#include "stream/sources/QivSeqCollection.h"
#include "support/base/Printers.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using Fault = Arrival::Fault;

QByteArray int32(qint64 number)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(quint32(number), bytes.data());
    return bytes;
}

QByteArray record(const QByteArray &payload, quint32 endSign = 0xF0F0F0F0)
{
    return "any!" + int32(payload.size() + 12) + payload + int32(endSign);
}

QByteArray dataPayload(int index, const QByteArray &flv = {})
{
    return int32(index) + int32(25480) + int32(1) + flv;
}

QByteArray headerPayload(const QByteArray &flv)
{
    return int32(-1) + int32(0) + int32(0) + int32(1200) + int32(777) + flv;
}

Arrival readInPieces(const QByteArray &response, qsizetype pieceSize,
                     const ConnectionVariant &variant = kMessageDrivenVariant)
{
    RecordReader reader(variant);
    Arrival all;
    for (qsizetype at = 0; at < response.size(); at += pieceSize) {
        Arrival arrival = reader.read(response.mid(at, pieceSize));
        std::ranges::move(arrival.sequences, std::back_inserter(all.sequences));
        all.status = arrival.status ? arrival.status : all.status;
        all.fault = arrival.fault != Fault::None ? arrival.fault : all.fault;
    }
    return all;
}

TEST(RecordReaders, GiveTheSameRecordsHoweverTheBytesAreCut)
{
    // The data holds what looks like the end of a head, and a record follows the status.
    const QByteArray records = record(headerPayload("xxxx and so on"))
                               + record(dataPayload(1200, QByteArray(130, 'a') + "\r\n\r\n"))
                               + record(dataPayload(1201)) + record(int32(16384), 0)
                               + record(dataPayload(1202));
    for (const char *head : {"", "HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.0 404 No\nA: b\n\n"}) {
        const QByteArray response = head + records;
        for (qsizetype pieceSize = 1; pieceSize <= response.size(); ++pieceSize) {
            const Arrival all = readInPieces(response, pieceSize);
            ASSERT_EQ(all.sequences.size(), 3U) << head << pieceSize;
            EXPECT_EQ(all.sequences[0].flv(), "FLV\x01 and so on");
            EXPECT_EQ(all.sequences[0].firstSequence(), 1200);
            EXPECT_EQ(all.sequences[0].timeOffset(), 777);
            EXPECT_EQ(all.sequences[1].flv().size(), 134);
            EXPECT_EQ(all.sequences[2].timeOffset(), 25480);
            EXPECT_EQ(all.status, 16384);
        }
    }
}

TEST(RecordReaders, StopAtTheFirstFault)
{
    const struct
    {
        QByteArray bytes;
        Fault fault;
    } cases[] = {
        {record(dataPayload(2), 0), Fault::BadEndSign},
        {"any!" + int32(0), Fault::Malformed},
        {"any!" + int32(-24), Fault::Malformed},
        {"any!" + int32(23), Fault::Malformed},
        {"any!" + int32((16 << 20) + 1), Fault::Malformed},
        {record(headerPayload("FLV")), Fault::Malformed},
        {"<html><body>Forbidden</body></html>", Fault::Malformed},
    };
    for (const auto &bad : cases) {
        const Arrival all =
            readInPieces(record(dataPayload(1)) + bad.bytes + record(dataPayload(3)), 7);
        EXPECT_EQ(all.sequences.size(), 1U) << bad.bytes.toHex().data();
        EXPECT_EQ(all.fault, bad.fault) << bad.bytes.toHex().data();
    }
    EXPECT_EQ(readInPieces("HTTP" + QByteArray(70'000, 'h'), 4096).fault, Fault::Malformed);
}

TEST(RecordReaders, OfTheOlderFormReadTheShortHeaderAndOnlyAProperHead)
{
    const QByteArray header = record(int32(-1) + int32(0) + int32(0) + "xxxx");
    const Arrival all = readInPieces(header, 100, kSingleConnectionVariant);
    ASSERT_EQ(all.sequences.size(), 1U);
    EXPECT_EQ(all.sequences[0].flv(), "FLV\x01");
    EXPECT_LT(all.sequences[0].firstSequence(), 0);

    EXPECT_TRUE(readInPieces("HTTP/1.0 200 OK\n\n" + header, 100, kSingleConnectionVariant)
                    .sequences.empty());
}

TEST(SequenceCollections, HandOutInPlayOrderAndWaitForWhatIsDue)
{
    QivSeqCollection collection;
    const auto push = [&](const QByteArray &payload, int queue) {
        collection.push(*Sequence::fromPayload(payload, HeaderLayout::Newer), queue);
    };
    const auto drain = [&] {
        std::vector<int> indexes;
        while (const auto sequence = collection.shift())
            indexes.push_back(sequence->index());
        return indexes;
    };

    collection.init_(2, 2, true);
    push(dataPayload(12), 1);
    push(dataPayload(13), 1);
    push(dataPayload(10), 0);
    push(headerPayload("FLV1"), 0);
    EXPECT_EQ(collection.getLength_(), 3);
    EXPECT_THAT(drain(), ElementsAre(-1, 10));
    push(dataPayload(11), 0);
    EXPECT_THAT(drain(), ElementsAre(11, 12, 13));

    collection.init_(2, 2, false);
    for (const int index : {11, 13, 10, 12})
        push(dataPayload(index), index % 2);
    EXPECT_THAT(drain(), ElementsAre(10, 11, 12, 13));

    EXPECT_EQ(collection.getBitRate(), -1);
    collection.addStats(std::chrono::seconds(1), 3, 500);
    EXPECT_EQ(collection.getSeqRate(), 3);
    EXPECT_EQ(collection.getBitRate(), 4);
}

} // namespace
} // namespace orvelin::test
