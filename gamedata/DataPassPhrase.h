#pragma once

// The pass phrase of the compiled games' data file. It is a setting, never a value in the code: the
// build writes it into a settings file staged beside the programs, the editor's options.cfg may
// override it, and the compile step copies the phrase it used into every compiled game folder,
// where "Start" reads it. The phrase is never logged.

#include <string>

// The settings file's name, beside the programs and in every compiled game folder.
inline constexpr const char* kPassPhraseSettingsFile = "compilation.cfg";
// The key of the editor's settings store (options.cfg) that overrides the build's phrase.
inline constexpr const char* kPassPhraseConfigKey = "/Compilation/DataPassPhrase";

// The editor's phrase: the key above in the application's settings store when one is installed
// (the editor installs options.cfg) and holds a valid phrase, else the phrase of the settings file
// in `programFolder`. An override that is not a valid phrase is ignored with a warning. Empty when
// no valid phrase is found.
std::string DataPassPhrase(const std::string& programFolder);

// The phrase of the settings file in `folder` alone, as "Start" reads it beside itself. Empty when
// the file is missing or holds no valid phrase.
std::string StoredDataPassPhrase(const std::string& folder);

// Writes a settings file holding `phrase` into `folder`, atomically. False when it cannot be written
// or the phrase is not valid.
bool WriteDataPassPhrase(const std::string& folder, const std::string& phrase);

// 20 ASCII letters and digits.
bool IsValidDataPassPhrase(const std::string& phrase);
