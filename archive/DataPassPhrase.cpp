/*
 * Looks up a phrase of 20 ASCII letters or digits, first in the application's configuration and
 * then in a settings file in the program folder, and can write that file. Each phrase passes
 * IsValidDataPassPhrase before it is returned or written, so a lookup yields a valid phrase or an
 * empty string.
 */
#include "archive/DataPassPhrase.h"

#include "model/ResourcePaths.h"
#include "model/SaveFileAtomically.h"

#include <wx/config.h>
#include <wx/log.h>
#include <wx/string.h>

#include <fstream>

namespace {

constexpr size_t kPhraseLength = 20;
constexpr const char* kPhraseEntry = "DataPassPhrase=";

std::string InFolder(const std::string& folder, const char* name) {
    // An empty folder leaves the bare name, which is then relative to the working directory.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool IsValidDataPassPhrase(const std::string& phrase) {
    if (phrase.size() != kPhraseLength) return false;
    // Explicit ranges keep the test independent of the locale and reject the bytes of accented
    // letters.
    for (const char c : phrase)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string StoredDataPassPhrase(const std::string& folder) {
    const std::string path = InFolder(folder, kPassPhraseSettingsFile);
    if (!IsRegularFile(path)) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // The file is a few lines long; a runaway line cannot be a phrase.
    while (std::getline(in, line) && line.size() < 4096) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        // The entry must start the line, and section headers are not checked. A space after the
        // equals sign stays in the phrase and makes it invalid.
        if (!line.starts_with(kPhraseEntry)) continue;
        std::string phrase = line.substr(std::string_view(kPhraseEntry).size());
        // The first matching line decides: when its phrase is invalid, later lines are not tried.
        return IsValidDataPassPhrase(phrase) ? phrase : std::string();
    }
    return std::string();
}

std::string DataPassPhrase(const std::string& programFolder) {
    // Only a store the application installed: asking for one to be created would open a file of
    // its own under the user's home.
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        wxString value;
        // An empty value counts as unset and gives no warning; an invalid one is logged, and both
        // fall through to the file.
        if (config->Read(wxString::FromUTF8(kPassPhraseConfigKey), &value) && !value.empty()) {
            const std::string phrase = value.utf8_string();
            if (IsValidDataPassPhrase(phrase)) return phrase;
            wxLogWarning(wxS("%s"), wxString::FromUTF8("La clé /Compilation/DataPassPhrase de options.cfg doit tenir "
                                                       "20 lettres ou chiffres : elle est ignorée."));
        }
    }
    return StoredDataPassPhrase(programFolder);
}

bool WriteDataPassPhrase(const std::string& folder, const std::string& phrase) {
    if (!IsValidDataPassPhrase(phrase)) return false;
    const std::string text = std::string("# Settings of the compiled games, read by the editor and by \"Start\".\n"
                                         "[Compilation]\n") +
                             kPhraseEntry + phrase + "\n";
    return SaveFileAtomically(InFolder(folder, kPassPhraseSettingsFile), text);
}
