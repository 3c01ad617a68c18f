// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// UTF-8 for test messages: the program's texts are UTF-16, GoogleTest prints
// narrow strings. Lone surrogates come out as U+FFFD.
inline std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text) {
        char32_t code = (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}
