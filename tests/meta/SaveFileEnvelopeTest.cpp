/*
 * Checks the byte format that wraps the save text: a fixed header, a string record with its
 * length, the text and an end byte. Wrap and EncodeLength are compared with bytes written out by
 * hand, so a mistake shared by writing and reading can't hide. Unwrap is then given round trips,
 * valid forms that Wrap doesn't produce, and broken streams, many of them built with the Stream
 * helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/BinaryEnvelope.h"
#include "tests/meta/SaveFileTestUtil.h"

using savetest::kNewPlayerText;

namespace {

// Header (root id 1, header id -1, version 1.0), string record with object id 1.
const std::string kHead("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
                        "\x06\x01\x00\x00\x00",
                        22);

// The length bytes come from the caller and aren't checked against the text, so a test can build
// streams whose length is wrong.
std::string Stream(const std::string& prefix, const std::string& text, const std::string& tail = "\x0B") {
    return kHead + prefix + text + tail;
}

TEST(SaveFileEnvelope, NewPlayerFileIsByteExact) {
    // 209 bytes of text: the length takes two bytes, 0xD1 0x01.
    ASSERT_EQ(kNewPlayerText.size(), 209u);
    std::string bytes = BinaryEnvelope::Wrap(kNewPlayerText);
    EXPECT_EQ(bytes, Stream("\xD1\x01", kNewPlayerText));
    EXPECT_EQ(bytes.size(), 17u + 1 + 4 + 2 + 209 + 1);
}

TEST(SaveFileEnvelope, LengthPrefixIsSevenBitsPerByte) {
    struct Case {
        uint32_t length;
        std::string bytes;
    };
    // The low seven bits go first, and a set top bit means another byte follows: 300 is 44 + 2 *
    // 128, giving 0xAC 0x02. Pairs such as 127 and 128 sit on either side of a step to one more
    // byte.
    const std::vector<Case> cases = {
        {0, std::string(1, '\0')},
        {127, "\x7F"},
        {128, "\x80\x01"},
        {300, "\xAC\x02"},
        {16383, "\xFF\x7F"},
        {16384, std::string("\x80\x80\x01")},
        {2097152, std::string("\x80\x80\x80\x01")},
        {268435456, std::string("\x80\x80\x80\x80\x01")},
        {2147483647, "\xFF\xFF\xFF\xFF\x07"},
    };
    for (const auto& c : cases) EXPECT_EQ(BinaryEnvelope::EncodeLength(c.length), c.bytes) << c.length;
}

TEST(SaveFileEnvelope, RoundTripsAcrossPrefixSizes) {
    for (size_t n : {0u, 1u, 127u, 128u, 16383u, 16384u, 70000u}) {
        std::string text(n, 'x');
        for (size_t i = 0; i < n; ++i) text[i] = char('a' + i % 26);
        std::string error;
        auto back = BinaryEnvelope::Unwrap(BinaryEnvelope::Wrap(text), error);
        // An empty text is a valid result, so success is judged by the optional and not by its
        // content.
        ASSERT_TRUE(back) << n << ": " << error;
        EXPECT_EQ(*back, text);
    }
}

TEST(SaveFileEnvelope, AcceptsOtherWritersForms) {
    std::string error;
    // Object ids other than 1.
    std::string ids("\x00\x05\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
                    "\x06\x05\x00\x00\x00\x02hi\x0B",
                    26);
    EXPECT_EQ(BinaryEnvelope::Unwrap(ids, error).value_or("?"), "hi") << error;
    // A length written with more groups than it needs.
    EXPECT_EQ(BinaryEnvelope::Unwrap(Stream(std::string("\x82\x80\x00", 3), "hi"), error).value_or("?"), "hi") << error;
}

TEST(SaveFileEnvelope, RejectsMalformedStreamsWithReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string notHeader = Stream("\x02", "hi");
    notHeader[0] = '\x01';
    std::string version2 = Stream("\x02", "hi");
    // Byte 9 is the lowest byte of the major version, after 1 record byte and two 4-byte ids.
    version2[9] = '\x02';
    std::string nullObject = kHead.substr(0, 17) + "\x0A\x0B";
    std::string classRecord = kHead.substr(0, 17) + std::string("\x05\x01\x00\x00\x00", 5);
    // Four 0xFF and a 0x0F decode to 32 set bits, over the 31-bit limit. A length of 0x10 promises
    // 16 bytes where only two and the end byte follow.
    const std::vector<Case> cases = {
        {"empty", "", "empty"},
        {"other record first", notHeader, "not a serialised stream"},
        {"other version", version2, "version 2.0"},
        {"null object", nullObject, "not a string"},
        {"class object", classRecord, "not a string"},
        {"six length bytes", Stream("\xFF\xFF\xFF\xFF\xFF\x01", ""), "longer than 5"},
        {"length over 31 bits", Stream("\xFF\xFF\xFF\xFF\x0F", ""), "out of range"},
        {"length past the end", Stream("\x10", "hi"), "truncated"},
        {"no end record", Stream("\x02", "hi", ""), "truncated"},
        {"wrong end record", Stream("\x02", "hi", "\x0C"), "end-of-stream"},
        {"bytes after the end", Stream("\x02", "hi", std::string("\x0B\x00", 2)), "after the end"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BinaryEnvelope::Unwrap(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaveFileEnvelope, EveryTruncationIsRefused) {
    std::string full = BinaryEnvelope::Wrap(kNewPlayerText);
    // The cuts run from no bytes to all but the last. The error string is new each time, so an
    // earlier message can't pass for this one.
    for (size_t n = 0; n < full.size(); ++n) {
        std::string error;
        EXPECT_FALSE(BinaryEnvelope::Unwrap(std::string_view(full).substr(0, n), error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
}

}  // namespace
