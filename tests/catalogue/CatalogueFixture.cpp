/*
 * Isolates each catalogue test by moving it to a temporary folder, clearing the catalogue's shared
 * state and replacing the active wx log target. Captured records go into one global list, which
 * the fixture's counting methods read. TearDown puts the previous target back and clears the
 * shared state again.
 */
#include "CatalogueFixture.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueReporter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

const char kLoadError[] =
    "Orvella n'a pas pu charger le fichier de référence des actions et conditions.\n"
    "Une réinstallation pourrait corriger ce problème.";

namespace {

std::vector<LoggedMessage> g_logged;

class CaptureLog : public wxLog {
protected:
    // Does not call the base class, so a record is stored and never displayed. UTF-8 text lets
    // tests compare it with their literals.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        g_logged.push_back({level, msg.utf8_string()});
    }
};

}  // namespace

void CatalogueFixture::SetUp() {
    // Read before the temporary folder is created, since that is expected to change the current
    // folder.
    const std::filesystem::path stage = std::filesystem::current_path();
    m_temp.emplace();
    // Never run in the stage folder: the tests write reference.dat and portee.dat.
    ASSERT_NE(std::filesystem::current_path(), stage);
    m_folder = std::filesystem::current_path().string();
    CatalogueFiles::SetDirectory("");
    CatalogueFiles::Forget();
    CatalogueReporter::Forget();
    g_logged.clear();
    m_previousLog = wxLog::SetActiveTarget(new CaptureLog);
}

void CatalogueFixture::TearDown() {
    // SetActiveTarget returns the target it replaces without deleting it, so the CaptureLog made
    // in SetUp is freed here.
    delete wxLog::SetActiveTarget(m_previousLog);
    CatalogueFiles::SetDirectory("");
    CatalogueFiles::Forget();
    CatalogueReporter::Forget();
    m_temp.reset();
}

void CatalogueFixture::WriteFile(const std::string& name, const std::string& content) {
    const std::string temporary = name + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << content;
        ASSERT_TRUE(out.good());
    }
    ASSERT_EQ(std::rename(temporary.c_str(), name.c_str()), 0);
}

std::string CatalogueFixture::ReadFile(const std::string& path) {
    return ReadWholeFile(path);
}

void CatalogueFixture::WriteData(const std::string& name, const std::string& actions, const std::string& conditions) {
    WriteFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions>" + actions + "</Actions>\n<Conditions>" +
                        conditions + "</Conditions>\n");
}

void NoDataFiles::SetUp() {
    CatalogueFixture::SetUp();
    CatalogueFiles::Reference();
    CatalogueFiles::Portee();
    ClearLog();
}

const std::vector<LoggedMessage>& CatalogueFixture::Logged() const {
    return g_logged;
}

int CatalogueFixture::CountLogged(const std::string& text) const {
    int count = 0;
    for (const LoggedMessage& message : g_logged) {
        // Compares the whole text, not a part of it, and ignores the level.
        count += message.text == text ? 1 : 0;
    }
    return count;
}

void CatalogueFixture::ClearLog() {
    g_logged.clear();
}

std::string StageFolder() {
    return ORVELLA_STAGE_DIR;
}

void CopyStagedDataFiles() {
    for (const char* name : {"reference.dat", "portee.dat"}) {
        std::filesystem::copy_file(StageFolder() + "/" + name, name, std::filesystem::copy_options::overwrite_existing);
    }
}
