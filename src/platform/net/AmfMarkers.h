/*
 * Gives the type markers of AMF0 and AMF3 their byte values; the two sets overlap, so a byte means
 * something only within its own format: 3 opens an object in AMF0 but is true in AMF3.
 */
#pragma once

#include <QtGlobal>

namespace orvelin::amf {

enum class Amf0Marker : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
    SwitchToAmf3 = 17,
};

enum class Amf3Marker : quint8 {
    Undefined = 0,
    Null = 1,
    False = 2,
    True = 3,
    Integer = 4,
    Double = 5,
    String = 6,
    XmlDocument = 7,
    Date = 8,
    Array = 9,
    Object = 10,
    Xml = 11,
};

} // namespace orvelin::amf
