/*
 * Checks how a pass phrase is validated, stored in a folder's settings file and overridden by the
 * installed options. StoredDataPassPhrase returns the phrase in the folder's file, while
 * DataPassPhrase prefers a valid one from the active settings store and otherwise falls back to
 * that file. An InstalledConfig swaps the store for the length of a block, so each block sees its
 * own options. The last test uses the kernel's read counter to show that a huge settings file is
 * not read through.
 */
#include "gamedata/DataPassPhrase.h"

#include "tests/compiler/ExportTestSupport.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

const std::string kStored = "Stored0Phrase1Is2Ok3";
const std::string kOverride = "Override0Phrase1Ok23";

// Installs a settings store on a file of `folder` for the life of the object, as the editor does
// with options.cfg.
class InstalledConfig {
public:
    explicit InstalledConfig(const TempFolder& folder, const std::string& text) {
        // The file has to be written first, because wxFileConfig reads it in its constructor. Set
        // returns the store that was active, possibly null, and does not delete it.
        WriteBytes(folder / "options.cfg", text);
        m_previous = wxConfigBase::Set(new wxFileConfig(wxS("Orvella"), wxS("Tallowick"),
                                                        wxString::FromUTF8(folder / "options.cfg"), wxString(),
                                                        wxCONFIG_USE_LOCAL_FILE));
    }
    // Set puts the previous store back and returns the one made here, which is then deleted while
    // no longer active.
    ~InstalledConfig() { delete wxConfigBase::Set(m_previous); }

private:
    wxConfigBase* m_previous;
};

// Bytes this process has read through system calls so far, or -1 when the kernel does not say.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // The file holds pairs such as "rchar: 1234". Reading it adds to the count as well, so the
    // difference of two calls is slightly above what was read between them.
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace

TEST(DataPassPhrase, TheBuildStagesAValidPhraseBesideThePrograms) {
    EXPECT_TRUE(IsValidDataPassPhrase(StoredDataPassPhrase(ORVELLA_STAGE_DIR)));
}

TEST(DataPassPhrase, ReadsTheSettingsFileAndRefusesWhatIsNoPhrase) {
    struct Case { const char* text; std::string expected; const char* why; };
    // The refused phrases miss the rule by one step: 19 or 21 characters instead of 20, or 20
    // characters with a hyphen among them.
    const Case kCases[] = {
        {"[Compilation]\nDataPassPhrase=Stored0Phrase1Is2Ok3\n", kStored, "as the build writes it"},
        {"# x\r\n[Compilation]\r\nDataPassPhrase=Stored0Phrase1Is2Ok3 \r\n", kStored, "CRLF and a trailing blank"},
        {"[Compilation]\nDataPassPhrase=Stored0Phrase1Is2Ok\n", "", "19 characters"},
        {"[Compilation]\nDataPassPhrase=Stored0Phrase1Is2Ok3X\n", "", "21 characters"},
        {"[Compilation]\nDataPassPhrase=Stored0Phrase1Is2O-3\n", "", "not a letter or digit"},
        {"[Compilation]\n", "", "no entry"},
        {"", "", "empty file"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        WriteBytes(folder / kPassPhraseSettingsFile, c.text);
        EXPECT_EQ(StoredDataPassPhrase(folder.Path()), c.expected);
    }
    TempFolder empty;
    EXPECT_EQ(StoredDataPassPhrase(empty.Path()), "");
}

TEST(DataPassPhrase, WrittenSettingsReadBack) {
    TempFolder folder;
    ASSERT_TRUE(WriteDataPassPhrase(folder.Path(), kStored));
    EXPECT_EQ(StoredDataPassPhrase(folder.Path()), kStored);
    EXPECT_EQ(StoredDataPassPhrase(folder.Path() + "/"), kStored);
    EXPECT_FALSE(WriteDataPassPhrase(folder.Path(), "court"));
    EXPECT_FALSE(WriteDataPassPhrase(folder / "absent", kStored));
    EXPECT_EQ(StoredDataPassPhrase(folder.Path()), kStored);
}

TEST(DataPassPhrase, OptionsOverrideTheBuildSettingWhenValidWithoutLoggingThePhrase) {
    TempFolder folder;
    ASSERT_TRUE(WriteDataPassPhrase(folder.Path(), kStored));
    EXPECT_EQ(DataPassPhrase(folder.Path()), kStored);   // no store installed
    {
        InstalledConfig config(folder, "[Compilation]\nDataPassPhrase=" + kOverride + "\n");
        // The catcher starts after the store is installed, so it holds only what the lookup logs.
        LogCatcher log;
        EXPECT_EQ(DataPassPhrase(folder.Path()), kOverride);
        EXPECT_TRUE(log.entries.empty());
    }
    {
        InstalledConfig config(folder, "[Compilation]\nDataPassPhrase=trop-court\n");
        LogCatcher log;
        EXPECT_EQ(DataPassPhrase(folder.Path()), kStored);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].level, wxLOG_Warning);
        // The warning may say that the entry was refused but must not quote its value.
        EXPECT_EQ(log.entries[0].text.find("trop-court"), std::string::npos);
    }
    {
        InstalledConfig config(folder, "[Autre]\nX=1\n");
        EXPECT_EQ(DataPassPhrase(folder.Path()), kStored);
    }
}

// A settings file of 1 GB (holes on the disk, so it costs nothing to make) is looked at only as far
// as a settings file can go, whether the phrase stands at its head or nowhere.
TEST(DataPassPhrase, OnlyTheHeadOfARunawaySettingsFileIsRead) {
    struct Case { std::string head; std::string expected; };
    const Case kCases[] = {
        {"", ""},                                                      // one line of 1 GB
        {"[Compilation]\nDataPassPhrase=" + kStored + "\n", kStored},  // then 1 GB of nothing
    };
    for (const Case& c : kCases) {
        TempFolder folder;
        const std::string path = folder / kPassPhraseSettingsFile;
        WriteBytes(path, c.head);
        // The head stays in front and the added bytes read as zeros, up to 1 << 30 = 1,073,741,824
        // bytes. The test then allows fewer than 1 << 20 = 1,048,576 bytes of reading, about a
        // thousandth.
        ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
        const long long before = BytesRead();
        if (before < 0) GTEST_SKIP() << "/proc/self/io cannot be read";
        EXPECT_EQ(StoredDataPassPhrase(folder.Path()), c.expected);
        EXPECT_LT(BytesRead() - before, 1 << 20);
    }
}
