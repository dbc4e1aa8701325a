// The log chain of the editor: each message shows one box and writes one line to log.txt.

#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/EditorLogChain.h"

#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace {

int CountLines(const std::string& path, const std::string& text) {
    std::ifstream in(path);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

// Stands for the test kit's capture while a test puts the editor's own chain in place.
class LogChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        char pattern[] = "/tmp/orvella-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        logPath = m_dir + "/log.txt";
        m_capture = wxLog::SetActiveTarget(nullptr);
    }
    void TearDown() override {
        if (m_dir.empty()) return;
        delete wxLog::SetActiveTarget(m_capture);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string logPath;

private:
    std::string m_dir;
    wxLog* m_capture = nullptr;
};

}  // namespace

TEST_F(LogChainTest, EachMessageShowsOneBoxAndWritesOneLine) {
    struct Case {
        wxLogLevel level;
        const char* text;
        bool box;
    };
    const Case cases[] = {
        {wxLOG_Warning, "Attention : une image manque", true},
        {wxLOG_Error, "Erreur : fichier illisible", true},
        {wxLOG_Message, "Information : rien à ajouter", true},
        {wxLOG_Status, "Position 12;40", false},
    };
    // As at start-up, nothing is active: building the chain makes the toolkit create its own
    // screen target on demand.
    {
        EditorLogChain chain(std::make_unique<wxLogGui>(), logPath);
        for (const Case& c : cases) {
            const wxString text = wxString::FromUTF8(c.text);
            wxLogGeneric(c.level, wxS("%s"), text);
            if (c.box) {
                // A second box would be an unexpected dialog: a failure, not a hang.
                wxTEST_DIALOG(wxLog::FlushActive(), wxExpectModal<wxMessageDialog>(wxID_OK).Describe(text));
            } else {
                wxLog::FlushActive();   // the backstop fails the test if a box shows
            }
        }
    }
    for (const Case& c : cases) EXPECT_EQ(CountLines(logPath, c.text), 1) << c.text;
}

TEST_F(LogChainTest, TakenDownItLeavesNoTargetAndClosesTheFile) {
    {
        EditorLogChain chain(std::make_unique<wxLogGui>(), logPath);
        EXPECT_EQ(wxLog::GetActiveTarget(), chain.logGuiChain);
        wxLogGeneric(wxLOG_Status, wxS("%s"), wxString::FromUTF8("dernier message"));
    }
    // The toolkit would make a fresh target on demand; none of ours is left behind.
    wxLog::DontCreateOnDemand();
    EXPECT_EQ(wxLog::GetActiveTarget(), nullptr);
    wxLog::DoCreateOnDemand();
    EXPECT_EQ(CountLines(logPath, "dernier message"), 1);
    // Our stream is closed: nothing of this process still holds log.txt open.
    int open = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(entry.path(), linkError).string() == logPath) ++open;
    }
    EXPECT_EQ(open, 0);
}
