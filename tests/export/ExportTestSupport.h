#pragma once

// Fixtures shared by the export and archive tests: the project's temporary folder and whole-file
// read, a whole-file write, a log catcher.

#include "tests/model/ScopedTempFolder.h"

#include <wx/log.h>

#include <string>
#include <vector>

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

void WriteBytes(const std::string& path, const std::string& bytes);

// Collects what is logged while it lives: every record, and the warnings and errors apart.
class LogCatcher : public wxLog {
public:
    LogCatcher();
    ~LogCatcher() override;
    std::vector<std::pair<wxLogLevel, std::string>> records;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override;

private:
    wxLog* m_previous;
};
