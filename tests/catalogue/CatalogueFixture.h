#pragma once

// Headless fixture of the catalogue tests: each test runs in a fresh empty folder (no data files
// unless it writes some), with the catalogue's parse cache and once-only reports reset, and every
// wx log message captured.

#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <optional>
#include <string>
#include <vector>

struct LoggedMessage {
    wxLogLevel level;
    std::string text;
};

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the test folder through a rename, as editors and installers do, so the
    // catalogue sees a new file.
    static void WriteFile(const std::string& name, const std::string& content);
    static std::string ReadFile(const std::string& path);
    // A reference.dat or portee.dat made of the two sections' inner XML.
    static void WriteData(const std::string& name, const std::string& actions, const std::string& conditions);

    // Messages logged since SetUp or the last ClearLog.
    const std::vector<LoggedMessage>& Logged() const;
    int CountLogged(const std::string& text) const;
    void ClearLog();

    std::string m_folder;

private:
    std::optional<ScopedTempFolder> m_temp;
    wxLog* m_previousLog = nullptr;
};

// Without any data file: the built-in texts answer. The missing files' one report is made and
// cleared before the test starts.
class NoDataFiles : public CatalogueFixture {
protected:
    void SetUp() override;
};

// The folder the build stages the program's files into (reference.dat, portee.dat, res/).
std::string StageFolder();
// Copies the staged data files into the current folder.
void CopyStagedDataFiles();

extern const char kLoadError[];
