#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Documents the game reads are shallow; a deeper one is refused before it is parsed,
// so that neither the parser nor the messages that print it can run out of stack.
inline constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in a JSON text (strings skipped).
int JsonNestingDepth(std::string_view text, int stopAbove = kMaxJsonDepth);

// Text safe to show in a message: control characters and bytes that are not UTF-8
// written as \xNN, and cut to `maxChars` with "..." when longer.
std::string Printable(std::string_view text, size_t maxChars = 200);

// Parses a JSON text into `J` (json or ordered_json). Never throws: a syntax error,
// a number out of range, nesting deeper than `maxDepth` all give nothing, with the
// reason in `error`.
template <class J>
std::optional<J> ParseJsonText(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth) {
    if (int depth = JsonNestingDepth(text, maxDepth); depth > maxDepth) {
        error = "nested more than " + std::to_string(maxDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return J::parse(text);
    } catch (const std::exception& e) {
        error = Printable(e.what());
        return std::nullopt;
    }
}

}  // namespace eng
