#pragma once

#include <tinyxml2.h>

#include <string>
#include <string_view>

// Small XML text helpers of the project file, kept apart from the walk over the format.

// True when the XML declaration at the start of `bytes` names UTF-8 (or the bytes start with a
// UTF-8 byte-order mark). Anything else, and no declaration at all, means Windows-1252.
bool DeclaresUtf8(std::string_view bytes);

// True when `value` cannot go into a double-quoted attribute as it is.
bool NeedsAttributeEscape(std::string_view value);
// Writes `value` into `out` as double-quoted attribute text: markup characters become entities and
// control characters character references, so tabs and line breaks ("\r\n" too) read back as they
// were instead of being normalised by the parser. NUL bytes cannot appear in XML and are dropped.
void EscapeAttribute(std::string_view value, std::string& out);

// True when the parsed document is UTF-8: a byte-order mark, or a declaration naming UTF-8.
bool DocumentIsUtf8(const tinyxml2::XMLDocument& doc);

// Decodes an attribute value that the parser left raw (it is told not to touch entities, so that
// Windows-1252 bytes and character references can be told apart): the five named entities and
// numeric character references become UTF-8, and so do the bytes of a Windows-1252 file. An
// ampersand that starts no known entity stays as it is. Assigns to `out`.
void DecodeAttribute(const char* value, bool windows1252, std::string& out);
// The same for a value that is not NUL-terminated; it holds no NUL byte.
void DecodeAttribute(std::string_view value, bool windows1252, std::string& out);

// Short English description of a tinyxml2 error, one fixed text per error code ("Failed to open
// file"); "Unknown error." for a code outside the table.
const char* XmlErrorText(tinyxml2::XMLError error);
