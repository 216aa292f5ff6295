#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The save file's wrapping: a binary serialisation stream (the MS-NRBF record
// format) that holds exactly one string object. Writing gives the bytes a
// standard reader of that format deserialises to the same string; reading
// accepts any well-formed stream of that shape, whatever wrote it.
namespace BinaryEnvelope {

// Header, the string record with its length prefix, end of stream.
std::string Wrap(std::string_view text);

// The string held by `bytes`, or nothing with the reason in `error`.
std::optional<std::string> Unwrap(std::string_view bytes, std::string& error);

// The string length as the format's 7-bit variable-length integer (1 to 5 bytes).
std::string EncodeLength(uint32_t length);

}  // namespace BinaryEnvelope
