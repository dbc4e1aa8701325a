#pragma once

// Fixture of the chooser tests: each test runs in a fresh folder holding the staged data files and
// a link to the staged pictures, with the catalogue's cache, its once-only reports, the picture
// cache and the captured log reset, so a test may rewrite "reference.dat" or "portee.dat".

#include "GuiTestKit.h"
#include "ModalHook.h"

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ChooserFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the element of `code` in the data file `file` ("reference.dat", "portee.dat") with
    // `element`, written as a new file so the catalogue reads it again.
    static void ReplaceElement(const std::string& file, const std::string& code, const std::string& element);
    // Makes res/ a folder of links to the staged pictures, without the ones listed.
    void LinkPicturesExcept(const std::vector<std::string>& missing);

    std::string m_stage;

private:
    std::optional<ScopedTempFolder> m_temp;
};

// Every item of the tree, depth first, the root first.
std::vector<wxTreeItemId> AllItems(wxTreeCtrl* tree);
// The item of the tree with this exact text; not ok when there is none.
wxTreeItemId ItemNamed(wxTreeCtrl* tree, const std::string& text);

// Clicks the editor button of a chooser's row, as the toolkit would.
void ClickRowButton(ChooserDialog& dialog, int row);

// The editing caller's preset of a code and its parameters, then its refresh.
void Preset(ChoixAction& dialog, const std::string& code, std::vector<std::string> parameters = {});
void Preset(ChoixCondition& dialog, const std::string& code, std::vector<std::string> parameters = {});
wxTreeCtrl* TreeOf(ChoixAction& dialog);
wxTreeCtrl* TreeOf(ChoixCondition& dialog);

// Runs every registered built-in test named "DialoguesTest", expecting each to pass; returns the
// type names of those run.
std::vector<std::string> RunBuiltInDialoguesTests();

using guikit::Handle;
