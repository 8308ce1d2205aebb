#pragma once
// Errors of the AMF 3 codec. Both carry a message that says what went wrong and where.
#include <stdexcept>
#include <string>

namespace rt::amf3 {

// The bytes are not a value this codec reads: cut short, a bad reference, a length past the end,
// too deep, an unsupported kind (XML, Date, ByteArray, vectors, dictionaries, externalizable
// objects), or a member of a registered class whose value has the wrong kind.
class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& message) : std::runtime_error("amf3: " + message) {}
};

// The value cannot be written: a cycle, too deep, a length the format cannot hold, an empty
// member name, or a C++ object whose class is not registered.
class EncodeError : public std::runtime_error {
 public:
  explicit EncodeError(const std::string& message) : std::runtime_error("amf3: " + message) {}
};

}  // namespace rt::amf3
