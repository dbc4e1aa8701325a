/*
 * Gives each chooser test a private working folder, plus helpers that drive the dialogs without a
 * user. SetUp notes the starting folder in m_stage, moves to a temporary one and fills it; later
 * paths to staged files are built from m_stage. The free functions walk a chooser's tree, preset
 * its code and send button events straight to the controls. The last one runs tests of the
 * selftest framework and turns their failures into gtest ones.
 */
#include "ChooserFixture.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueReporter.h"
#include "editor/common/ResBitmap.h"
#include "selftest/Test.h"
#include "selftest/TestFailure.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"

#include <wx/button.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include <utility>

namespace fs = std::filesystem;

void ChooserFixture::SetUp() {
    GUIKIT_REQUIRE_DISPLAY();
    // Read before m_temp is created, because creating it changes the current folder.
    m_stage = fs::current_path().string();
    m_temp.emplace();
    // Without a new folder, the relative copies below would aim at the staged files themselves.
    ASSERT_NE(fs::current_path().string(), m_stage);
    for (const char* file : {"reference.dat", "portee.dat"})
        fs::copy_file(fs::path(m_stage) / file, file);
    fs::create_directory_symlink(fs::path(m_stage) / "res", "res");
    CatalogueFiles::SetDirectory("");
    CatalogueFiles::Forget();
    CatalogueReporter::Forget();
    ClearResBitmapCache();
    guikit::ClearLog();
}

void ChooserFixture::TearDown() {
    CatalogueFiles::Forget();
    CatalogueReporter::Forget();
    ClearResBitmapCache();
    // Does nothing when SetUp stopped before creating the folder, as the optional is then empty.
    m_temp.reset();
}

void ChooserFixture::ReplaceElement(const std::string& file, const std::string& code, const std::string& element) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // The trailing blank ends the name: a search for "<PosX " passes over "<PosXY ".
    const size_t start = text.find("<" + code + " ");
    ASSERT_NE(start, std::string::npos) << code;
    const size_t end = text.find("/>", start);
    ASSERT_NE(end, std::string::npos) << code;
    // The two characters of "/>" go too: start 10 and end 30 replace 22 characters.
    text.replace(start, end + 2 - start, element);
    {
        // The block closes the stream, so the text is fully written before the rename.
        std::ofstream out(file + ".new", std::ios::binary);
        out << text;
    }
    fs::rename(file + ".new", file);
}

void ChooserFixture::LinkPicturesExcept(const std::vector<std::string>& missing) {
    // Removes the link made by SetUp, not the staged folder behind it.
    fs::remove("res");
    fs::create_directory("res");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(m_stage) / "res")) {
        const fs::path relative = fs::relative(entry.path(), m_stage);
        if (entry.is_directory()) {
            fs::create_directories(relative);
            continue;
        }
        bool skip = false;
        // Names are compared whole, from res/ down and with forward slashes.
        for (const std::string& name : missing)
            skip |= relative.generic_string() == name;
        if (!skip)
            fs::create_symlink(entry.path(), relative);
    }
    ClearResBitmapCache();
}

std::vector<wxTreeItemId> AllItems(wxTreeCtrl* tree) {
    std::vector<wxTreeItemId> items;
    std::function<void(const wxTreeItemId&)> walk = [&](const wxTreeItemId& item) {
        items.push_back(item);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            walk(child);
    };
    // An empty tree has no valid root and gives an empty list.
    if (tree->GetRootItem().IsOk())
        walk(tree->GetRootItem());
    return items;
}

wxTreeItemId ItemNamed(wxTreeCtrl* tree, const std::string& text) {
    for (const wxTreeItemId& item : AllItems(tree))
        if (tree->GetItemText(item).utf8_string() == text)
            return item;
    ADD_FAILURE() << "no tree item " << text;
    return wxTreeItemId();
}

void ClickRowButton(ChooserDialog& dialog, int row) {
    wxCommandEvent event(wxEVT_BUTTON, dialog.paramButtons[row]->GetId());
    event.SetEventObject(dialog.paramButtons[row]);
    // Handled before returning, so a modal dialog opened by the click runs inside this call.
    dialog.paramButtons[row]->ProcessWindowEvent(event);
}

void Preset(ChoixAction& dialog, const std::string& code, std::vector<std::string> parameters) {
    dialog.actionCode = code;
    dialog.parameters = std::move(parameters);
    dialog.RefreshFromAction();
}

void Preset(ChoixCondition& dialog, const std::string& code, std::vector<std::string> parameters) {
    dialog.conditionCode = code;
    dialog.parameters = std::move(parameters);
    dialog.RefreshFromCondition();
}

wxTreeCtrl* TreeOf(ChoixAction& dialog) { return dialog.actionTree; }
wxTreeCtrl* TreeOf(ChoixCondition& dialog) { return dialog.conditionTree; }

std::vector<std::string> RunBuiltInDialoguesTests() {
    class CountingResult : public TestResult {
    public:
        void BeginReport() override {}
        void ReportFailure(const TestFailure&) override { ++failures; }
        void EndReport() override {}
        int failures = 0;
    };
    std::vector<std::string> run;
    for (::Test* test = TestList::Instance().Head(); test; test = test->GetNext()) {
        if (std::string("DialoguesTest") != test->GetName().Text())
            continue;
        // The tests run here share one name, so the dynamic type tells them apart.
        run.push_back(typeid(*test).name());
        SCOPED_TRACE(run.back());
        CountingResult result;
        test->Run(result);
        EXPECT_EQ(result.failures, 0);
    }
    return run;
}
