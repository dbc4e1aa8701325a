#pragma once

// The layers of a compiled game's data file: the project file's bytes, encrypted with a pass phrase
// in the byte format of Crypto++'s LegacyEncryptor (DES-EDE2-CBC, SHA-1 key derivation, 8-byte salt,
// 200 iterations), written as Base64 text in lines of 72 characters. No function here throws; every
// failure comes back as a French text in `error`.

#include <string>

// Encrypts `plain` into the Base64 text of the data file. The salt comes from the clock, so two
// runs give different texts. On failure `encoded` is unchanged.
bool EncodeGameBytes(const std::string& plain, const std::string& pass, std::string& encoded, std::string& error);

// Decodes the data file's text back into the project file's bytes. Refuses, with its own message, a
// text holding characters outside the Base64 alphabet, a length that no encryption gives, and a
// wrong pass phrase or damaged bytes. On failure `plain` is unchanged.
bool DecodeGameBytes(const std::string& encoded, const std::string& pass, std::string& plain, std::string& error);

// Reads the file at `plainPath` and writes its encrypted text at `outPath` through a temporary
// file beside it, renamed over `outPath` only once everything was written: on failure an earlier
// file at `outPath` is left intact.
bool EncodeGameFile(const std::string& plainPath, const std::string& outPath, const std::string& pass,
                    std::string& error);

// Reads the data file at `archivePath` and decodes it into `plain`; on failure `plain` is unchanged.
bool DecodeGameFile(const std::string& archivePath, const std::string& pass, std::string& plain, std::string& error);
