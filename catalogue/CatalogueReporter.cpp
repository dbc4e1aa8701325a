/*
 * Sends messages to the wx log and the log file, and remembers keys so that repeats stay silent.
 * ReportOnce checks the key and then hands over to Report, which does the output; LogFileOnce
 * shares the same set of keys, so a key used by one silences the other.
 */
#include "catalogue/CatalogueReporter.h"

#include "model/Log.h"

#include <wx/log.h>
#include <wx/string.h>
#include <wx/translation.h>

#include <mutex>
#include <set>

namespace {

std::mutex g_mutex;
std::set<std::string> g_reported;

const char kLogCategory[] = "Catalogue des événements";

}  // namespace

bool CatalogueReporter::ReportOnce(Level level, const std::string& key, const std::string& text,
                                   const std::string& detail, bool translate) {
    // Tested before the key is inserted; the other way round, a message suppressed now would count
    // as reported and be lost.
    if (!wxLog::IsEnabled()) {
        return false;
    }
    {
        // The inner block releases the lock before any logging starts.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_reported.insert(key).second) {
            return false;
        }
    }
    return Report(level, text, detail, translate);
}

void CatalogueReporter::LogFileOnce(const std::string& key, const std::string& text, const std::string& detail) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_reported.insert(key).second) {
            return;
        }
    }
    EcrireLog(kLogCategory, text + " [" + detail + "]");
}

bool CatalogueReporter::Report(Level level, const std::string& text, const std::string& detail, bool translate) {
    if (!wxLog::IsEnabled()) {
        return false;
    }
    const wxString shown = translate ? wxGetTranslation(wxString::FromUTF8(text)) : wxString::FromUTF8(text);
    if (level == Level::Error) {
        // The text is passed as an argument, not as the format, so a percent sign in it is printed
        // as it stands.
        wxLogError(wxS("%s"), shown);
    } else {
        wxLogWarning(wxS("%s"), shown);
    }
    // The log file receives the untranslated text, whatever was shown to the user.
    EcrireLog(kLogCategory, detail.empty() ? text : text + " [" + detail + "]");
    return true;
}

void CatalogueReporter::Forget() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reported.clear();
}
