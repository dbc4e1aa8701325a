#include "gamedata/DataPassPhrase.h"

#include "model/SaveFileAtomically.h"

#include <wx/config.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kPhraseLength = 20;
constexpr const char* kPhraseEntry = "DataPassPhrase=";
constexpr size_t kLargestSettings = 4096;

std::string InFolder(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// At most `largest` bytes from the start of a regular file, and whether that is the whole file; a
// pipe or a device is refused at once.
bool ReadFileHead(const std::string& path, size_t largest, std::string& head, bool& whole) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    head.assign(ok ? largest + 1 : 0, '\0');
    size_t done = 0;
    while (ok && done < head.size()) {
        const ssize_t n = read(fd, head.data() + done, head.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
    whole = done <= largest;
    head.resize(whole ? done : largest);
    return ok;
}

}  // namespace

bool IsValidDataPassPhrase(const std::string& phrase) {
    if (phrase.size() != kPhraseLength) return false;
    for (const char c : phrase)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string StoredDataPassPhrase(const std::string& folder) {
    const std::string path = InFolder(folder, kPassPhraseSettingsFile);
    // The file is a few lines long: only its head is read, so a runaway file costs nothing, and
    // the phrase must stand within it.
    std::string head;
    bool whole = false;
    if (!ReadFileHead(path, kLargestSettings, head, whole)) return std::string();
    size_t start = 0;
    while (start < head.size()) {
        const size_t end = head.find('\n', start);
        // A line cut by the bound is no line: its phrase could be cut too.
        if (end == std::string::npos && !whole) break;
        std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? head.size() : end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.starts_with(kPhraseEntry)) continue;
        std::string phrase = line.substr(std::string_view(kPhraseEntry).size());
        return IsValidDataPassPhrase(phrase) ? phrase : std::string();
    }
    return std::string();
}

std::string DataPassPhrase(const std::string& programFolder) {
    // Only a store the application installed: asking for one to be created would open a file of
    // its own under the user's home.
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        wxString value;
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
