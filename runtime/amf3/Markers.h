/*
 * Supplies the leading byte that tells a reader which kind of value follows, and the bounds the
 * encoder checks before it packs a number.
 */
#pragma once
// The AMF 3 type markers and the limits of its variable-length integer.
#include <cstdint>

namespace rt::amf3::marker {

inline constexpr uint8_t Undefined = 0x00;
inline constexpr uint8_t Null = 0x01;
inline constexpr uint8_t False = 0x02;
inline constexpr uint8_t True = 0x03;
inline constexpr uint8_t Integer = 0x04;
inline constexpr uint8_t Double = 0x05;
inline constexpr uint8_t String = 0x06;
inline constexpr uint8_t XmlDocument = 0x07;
inline constexpr uint8_t Date = 0x08;
inline constexpr uint8_t Array = 0x09;
inline constexpr uint8_t Object = 0x0A;
inline constexpr uint8_t Xml = 0x0B;
inline constexpr uint8_t ByteArray = 0x0C;
inline constexpr uint8_t VectorInt = 0x0D;
inline constexpr uint8_t VectorUint = 0x0E;
inline constexpr uint8_t VectorDouble = 0x0F;
inline constexpr uint8_t VectorObject = 0x10;
inline constexpr uint8_t Dictionary = 0x11;

// 2^29 - 1, used both as the upper bound for headers and as the mask for signed integers.
inline constexpr uint32_t U29Max = 0x1FFFFFFF;
// Half of the 29-bit patterns stand for negatives, so the range is -268435456 to 268435455.
inline constexpr int32_t IntMin = -(1 << 28);
inline constexpr int32_t IntMax = (1 << 28) - 1;

}  // namespace rt::amf3::marker
