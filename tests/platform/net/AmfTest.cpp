/*
 * Checks the AMF encoder and decoder against fixtures, and against short inputs written in hex.
 * bodyOf() takes the first message's body out of a whole packet, while decodeHex() decodes bare
 * values with no packet around them. The later tests turn to refusal: packets cut at every length,
 * then references, counts and nesting that would loop, swell or recurse too far.
 */
#include "platform/net/Amf.h"

#include "platform/base/Literals.h"
#include "platform/net/AmfReader.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::amf {
namespace {

const QDateTime kDate({2024, 3, 15}, {12, 0}, Qt::UTC);

/// Bytes that another decoder has read: see data/dissect.
QByteArray fixture(const char *name)
{
    return test::readFile(u"%1/%2.amf"_s.arg(AMF_FIXTURES, name));
}

Value bodyOf(const QByteArray &packet)
{
    // A packet that fails to decode, or holds no message, gives a default Value, so the caller's
    // comparison fails instead of the test crashing.
    return decodePacket(packet).value_or(QList<Message>()).value(0).body;
}

std::optional<ValueList> decodeHex(const QByteArray &hex)
{
    return decodeValues(QByteArray::fromHex(hex));
}

TEST(Amf, WritesTheCheckedCall)
{
    const Message call{
        u"EPGService.searchEPG"_s, u"/1"_s,
        ValueList{1000, "žinios", true, nullptr, -2.5, kDate, ValueRecord{{"A", ValueList{1}}}}};
    // Decoding starts from the fixture and not from the encoder's output, so a mistake made alike
    // in both directions cannot cancel out.
    EXPECT_EQ(encodePacket(call).toHex(), fixture("call").toHex());
    EXPECT_EQ(decodePacket(fixture("call")), QList{call});
}

TEST(Amf, ReadsTheCheckedAmf0Answer)
{
    const ValueRecord row{{"ID", 7}, {"WHEN", kDate}};
    EXPECT_EQ(bodyOf(fixture("answer-amf0")),
              (ValueList{row, row, ValueRecord{{"name", "long"}, {"none", nullptr}}, false}));
}

TEST(Amf, ReadsTheCheckedAmf3Answer)
{
    const ValueRecord first{{"ID", 300}, {"TITLE", "News"}};
    // 268435455 is 2^28 - 1, the largest integer that AMF3's 29 signed bits hold.
    const ValueList expected{
        first,     "News",
        first,     ValueRecord{{"WHEN", kDate}, {"ON", true}},
        kDate,     ValueList{nullptr, 0.5},
        268435455, false,
    };
    EXPECT_EQ(bodyOf(fixture("answer-amf3")), expected);
}

// Wireshark cannot vouch for these: it loses the members of traits that are referred to, misreads
// named items of an array and shows integers without their sign.
TEST(Amf, ReadsSharedTraitsMixedArraysAndNegativeIntegers)
{
    EXPECT_EQ(decodeHex("11 0a 13 01 05 4944 04 07  11 0a 01 04 ffffffff"),
              (ValueList{ValueRecord{{"ID", 7}}, ValueRecord{{"ID", -1}}}));
    EXPECT_EQ(decodeHex("11 09 03 03 6b 03 01 04 05"),
              ValueList{(ValueRecord{{"k", true}, {"0", 5}})});
}

TEST(Amf, UnwrapsACollectionAndRefusesOtherSelfSerialisingClasses)
{
    // The 43 before the name is its length: AMF3 writes an inline string's length as twice the
    // length plus one, and 33 * 2 + 1 = 67, hex 43.
    const QByteArray collection = QByteArray("flex.messaging.io.ArrayCollection").toHex();
    EXPECT_EQ(decodeHex("11 0a 07 43" + collection + "09 03 01 04 05"),
              ValueList{Value(ValueList{5})});
    EXPECT_EQ(decodeHex("11 0a 07 03 58 09 03 01 04 05"), std::nullopt);
}

TEST(Amf, CarriesLongTextsAndScriptTags)
{
    // Each ž takes two bytes in UTF-8, so the text has 140000 bytes, more than a 16-bit length can
    // tell.
    const QString text(70000, u'ž');
    const ValueRecord metadata{{"fseqoffset", 1203}};
    EXPECT_EQ(decodeValues(encodeValue(text) + encodeEcmaArray(metadata)),
              (ValueList{text, metadata}));
}

TEST(Amf, RefusesEveryTruncation)
{
    for (const char *name : {"call", "answer-amf0", "answer-amf3"}) {
        const QByteArray packet = fixture(name);
        // Without this, a fixture that never decodes would pass the loop below.
        ASSERT_TRUE(decodePacket(packet));
        for (qsizetype size = 0; size < packet.size(); ++size)
            EXPECT_FALSE(decodePacket(packet.left(size))) << name << " cut to " << size;
    }
}

TEST(Amf, RefusesHostileValues)
{
    // Each array holds the one before it, `width` times, by reference.
    const auto chain = [](int length, int width) {
        QByteArray hex = "0a 00000000";
        for (int link = 0; link < length; ++link)
            hex += QString::asprintf("0a %08x", width).toLatin1()
                   + QString::asprintf("07 %04x", link).toLatin1().repeated(width);
        return hex;
    };
    // Sharing as such is allowed: ten links of width 2 unfold to 2^10 = 1024 uses of the innermost
    // array. The forty links refused below would unfold to 2^40 from 445 bytes.
    EXPECT_TRUE(decodeHex(chain(10, 2)));
    // Exactly kMaxDepth nested arrays pass, and one more is refused below. chain(kMaxDepth, 1)
    // reaches that extra level by references, as its empty first array counts too.
    EXPECT_TRUE(decodeHex("0a 00000001"_ba.repeated(Reader::kMaxDepth) + "05"));

    const std::pair<const char *, QByteArray> cases[] = {
        {"AMF0 cycle", "03 0001 61 07 0000 0000 09"},
        {"AMF3 cycle", "11 09 03 01 09 00"},
        {"unknown object", "07 0000"},
        {"unknown text", "11 06 00"},
        {"unknown traits", "11 0a 01"},
        {"unknown marker", "04"},
        {"huge count", "0a ffffffff 05"},
        {"huge text", "0c ffffffff 61"},
        {"too deep", "0a 00000001"_ba.repeated(Reader::kMaxDepth + 1) + "05"},
        {"too deep in AMF3", "11" + "09 03 01"_ba.repeated(50000) + "01"},
        {"too deep by references", chain(Reader::kMaxDepth, 1)},
        {"too large by references", chain(40, 2)},
    };
    for (const auto &[name, hex] : cases)
        EXPECT_FALSE(decodeHex(hex)) << name;
}

} // namespace
} // namespace orvelin::amf
