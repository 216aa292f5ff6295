/*
 * Measures JSON nesting in a flat scan that neither recurses nor validates, so it can run ahead of
 * the parser. Separately turns arbitrary bytes into printable text, one UTF-8 sequence or one
 * escaped byte at a time.
 */
#include "JsonText.h"

#include <cstdio>

namespace eng {

int JsonNestingDepth(std::string_view text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // Stops at the first level past the limit, so a limit of 64 yields 65 however deep
                // the text goes.
                if (deepest > stopAbove) return deepest;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

namespace {
// Length of the UTF-8 sequence at s[i], or 0 when it is not well formed.
size_t Utf8Length(std::string_view s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    // 0xC0 and 0xC1 could only encode values below 0x80, which one byte already covers.
    if (n == 2 && b < 0xC2) return 0;  // overlong
    return n;
}
}  // namespace

std::string Printable(std::string_view text, size_t maxChars) {
    std::string out;
    // Counts sequences, not bytes; an escape counts as one although it prints four characters.
    size_t shown = 0;
    for (size_t i = 0; i < text.size();) {
        if (shown >= maxChars) {
            out += "...";
            break;
        }
        auto b = static_cast<unsigned char>(text[i]);
        size_t n = Utf8Length(text, i);
        if (n == 1 && b >= 0x20 && b != 0x7F) {
            out += char(b);
        } else if (n > 1) {
            out.append(text.substr(i, n));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
            // Only this byte is consumed, as the next one may start a good sequence.
            n = 1;
        }
        i += n;
        ++shown;
    }
    return out;
}

}  // namespace eng
