#pragma once

#include <array>

namespace hueloom::test {

// The encoder's reference names: preview markup, the end-of-text colour
// (nullptr: that of the last character) and the encoded bytes.
struct EncoderCase {
    const char* preview;
    const char* endColour;
    const char* encoded;
};

inline constexpr std::array kEncoderCases{
    EncoderCase{"{yellow}Bob", nullptr, "42 6F 62"},
    EncoderCase{"{red}Bob", nullptr, "03 42 6F 62"},
    EncoderCase{"{red}B{yellow}ob", nullptr, "03 42 01 6F 62"},
    EncoderCase{"Ç{white}ß", nullptr, "80 04 E1"},
    EncoderCase{"¶", nullptr, "E3"},
    EncoderCase{"©", nullptr, "A9"},
    EncoderCase{"ABCDEFGHIJKLM", nullptr, "41 42 43 44 45 46 47 48 49 4A 4B 4C"},
    EncoderCase{"{red}ABCDEFGHIJKLM", nullptr, "03 41 42 43 44 45 46 47 48 49 4A"},
    EncoderCase{"A{red}B{yellow}C{red}D{yellow}E{red}F{yellow}G{red}H{yellow}I{red}J{yellow}K{red}L{yellow}M",
                nullptr, "41 03 42 01 43 03 44 01 45 03 46 01 47"},
    EncoderCase{"{black}A{red}B{black}C{red}D{black}E{red}F{black}G{red}H{black}I{red}J{black}K{red}L{black}M",
                nullptr, "06 41 03 42 06 43 03 44 06 45 03 46"},
    EncoderCase{"abcde{red}fghijk", nullptr, "61 62 63 64 65 03 66 67 68 69 6A 6B"},
    EncoderCase{"{black}a{yellow}bcdefghijk", nullptr, "06 61 01 62 63 64 65 66 67 68 69"},
    EncoderCase{"abcdefghij{red}k", nullptr, "61 62 63 64 65 66 67 68 69 6A 03 6B"},
    EncoderCase{"a{auto}x{yellow}b", nullptr, "61 01 62"},
    EncoderCase{"{auto}x{yellow}a", nullptr, "01 61"},
    EncoderCase{"ab{auto}x{yellow}c", nullptr, "61 62 63"},
    EncoderCase{"{yellow}Bob", "red", "42 6F 62 03"},
    EncoderCase{"", "yellow", ""},
    EncoderCase{"", "auto", ""},
    EncoderCase{"", "#fefe00", ""},
    EncoderCase{"", "black", "06"},
    EncoderCase{"ÇÇÇÇÇÇÇÇÇÇÇÇ", nullptr, "80 80 80 80 80 80 80 80 80 80 80 80"},
    // Characters the code page cannot hold become '?', one byte each.
    EncoderCase{"a😀b", nullptr, "61 3F 62"},
    EncoderCase{"A😀€ĀЖ©¶", nullptr, "41 3F 80 3F 3F A9 E3"},
    // Windows-1252 bytes, even for letters the game draws at another byte.
    EncoderCase{"°±÷Ω░", nullptr, "B0 B1 F7 3F 3F"},
};

} // namespace hueloom::test
