#pragma once

// Fixtures shared by the export and archive tests: a private folder, whole-file reads and writes, a
// log catcher.

#include <wx/log.h>

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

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
