/*
 * Wraps a text as a one-string binary stream and takes it out again. Wrap appends the records in a
 * set order; Unwrap walks the same order with a Reader and stops at the first thing that does not
 * match, putting the reason in error. Both sides share the record constants and the little-endian
 * integer layout, so a change to one needs the same change in the other.
 */
#include "meta/BinaryEnvelope.h"

#include <cstdint>

namespace BinaryEnvelope {
namespace {

constexpr uint8_t kSerializationHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr int32_t kObjectId = 1;

// Shifting instead of copying memory gives little-endian bytes on any machine: 1 becomes 01 00 00
// 00 and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, int32_t v) {
    auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.push_back(char((u >> (8 * i)) & 0xFF));
}

std::string Describe(uint8_t recordType) {
    static const char* hex = "0123456789ABCDEF";
    return std::string("0x") + hex[recordType >> 4] + hex[recordType & 0xF];
}

// A cursor that never reads past the end.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    size_t left() const { return bytes.size() - at; }
    bool Byte(uint8_t& v) {
        if (left() < 1) return false;
        v = uint8_t(bytes[at++]);
        return true;
    }
    bool Int32(int32_t& v) {
        // All four bytes must be there before any is taken, so a failed read leaves both the
        // cursor and v as they were.
        if (left() < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        at += 4;
        v = int32_t(u);
        return true;
    }
};

}  // namespace

std::string EncodeLength(uint32_t length) {
    std::string out;
    // The loop body runs at least once, so length 0 still gives one byte, 00. For 300 the low
    // seven bits are 0x2C, sent as AC because more follows, then 02.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length) group |= 0x80;
        out.push_back(char(group));
    } while (length);
    return out;
}

std::string Wrap(std::string_view text) {
    std::string out;
    // The records around the text take 23 bytes plus at most 5 for the length, so 32 spares a
    // second allocation.
    out.reserve(text.size() + 32);
    out.push_back(char(kSerializationHeader));
    PutInt32(out, kObjectId);  // root object
    PutInt32(out, -1);         // header id: no headers
    PutInt32(out, 1);          // major version
    PutInt32(out, 0);          // minor version
    out.push_back(char(kBinaryObjectString));
    PutInt32(out, kObjectId);
    out += EncodeLength(uint32_t(text.size()));
    out += text;
    out.push_back(char(kMessageEnd));
    return out;
}

std::optional<std::string> Unwrap(std::string_view bytes, std::string& error) {
    // The root, header and object ids are read only to move the cursor; their values are not
    // compared with what Wrap writes.
    Reader r{bytes};
    auto fail = [&](std::string why) -> std::optional<std::string> {
        error = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("the file is empty");
    uint8_t type = 0;
    r.Byte(type);
    if (type != kSerializationHeader)
        return fail("not a serialised stream (starts with record type " + Describe(type) + ")");
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!r.Int32(rootId) || !r.Int32(headerId) || !r.Int32(major) || !r.Int32(minor))
        return fail("truncated in the stream header");
    if (major != 1 || minor != 0)
        return fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    if (!r.Byte(type)) return fail("truncated after the stream header");
    if (type != kBinaryObjectString)
        return fail("the stored object is not a string (record type " + Describe(type) + ")");
    int32_t objectId = 0;
    if (!r.Int32(objectId)) return fail("truncated in the string record");

    // Length: 7 bits a byte, least significant first; at most 5 bytes, 31 bits.
    uint64_t length = 0;
    // AC 02 gives 0x2C + (2 << 7) = 300. The fifth byte is shifted by 28 and can reach past 32
    // bits, hence the 64-bit sum and the range check after the loop.
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!r.Byte(b)) return fail("truncated in the string length");
        length |= uint64_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) return fail("string length longer than 5 bytes");
    }
    if (length > uint64_t(INT32_MAX)) return fail("string length " + std::to_string(length) + " out of range");
    // Compared with what is left before the copy, so a huge claimed length allocates nothing.
    if (length > r.left())
        return fail("truncated: the string has " + std::to_string(length) + " bytes but only " +
                    std::to_string(r.left()) + " follow");
    std::string text(bytes.substr(r.at, size_t(length)));
    r.at += size_t(length);
    if (!r.Byte(type)) return fail("truncated: no end-of-stream record");
    if (type != kMessageEnd)
        return fail("expected the end-of-stream record after the string, found " + Describe(type));
    if (r.left()) return fail(std::to_string(r.left()) + " unexpected bytes after the end of the stream");
    return text;
}

}  // namespace BinaryEnvelope
