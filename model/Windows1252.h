#pragma once

#include <string>
#include <string_view>

// Windows-1252 <-> UTF-8 at the project-file boundary: files keep the old 8-bit code page, memory
// holds UTF-8. The five bytes the code page leaves unassigned (0x81 0x8D 0x8F 0x90 0x9D) map to
// U+0081 U+008D U+008F U+0090 U+009D and back, so any byte sequence survives a round trip.

// True when some byte is 0x80 or above (the text is not plain ASCII).
bool HasHighBytes(std::string_view bytes);

// Appends the UTF-8 form of one code point (at most U+10FFFF, no surrogate) to `out`.
void AppendCodePointAsUtf8(char32_t codePoint, std::string& out);

// Decodes Windows-1252 bytes into UTF-8. Never fails.
std::string Cp1252ToUtf8(std::string_view bytes);
// The same, appending to `out`.
void AppendCp1252AsUtf8(std::string_view bytes, std::string& out);

// Encodes UTF-8 text into Windows-1252, appending to `out`. False when the text is not valid UTF-8
// or holds a character the code page cannot represent; `out` may then hold part of the text.
bool Utf8ToCp1252(std::string_view utf8, std::string& out);
