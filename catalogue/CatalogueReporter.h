#pragma once

#include <string>

// Reports the catalogue's load failures and unrecognised codes once per session. The events grid
// asks the catalogue on every repaint, so a message repeated per query would never stop.
class CatalogueReporter {
public:
    enum class Level { Warning, Error };

    // Logs `text` (exactly as written, or through the translation lookup when `translate` is set)
    // to the wx log and to log.txt, unless the same key was reported before. `detail` (the code,
    // the file and the parser's reason) goes to log.txt only. While logging is disabled
    // (wxLogNull) nothing is logged and the key stays unreported, so the message still comes out
    // once logging is back. Returns true when the message went out.
    static bool ReportOnce(Level level, const std::string& key, const std::string& text, const std::string& detail,
                           bool translate = false);
    // Writes `text` and `detail` to log.txt only, unless the same key was reported before: for
    // faults of the installed data that the user cannot act on where they show up.
    static void LogFileOnce(const std::string& key, const std::string& text, const std::string& detail);
    // The same without the key: the caller keeps its own once-only state.
    static bool Report(Level level, const std::string& text, const std::string& detail, bool translate = false);

    // Forgets every reported key, as at the start of a session.
    static void Forget();
};
