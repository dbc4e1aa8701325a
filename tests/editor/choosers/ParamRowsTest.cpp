#include "editor/choosers/ParamRows.h"

#include <gtest/gtest.h>

namespace {

TEST(ParamRows, CaptionChoosesTheEditorOfEachDialog) {
    struct Case {
        const char* caption;
        ParamEditorKind condition;
        ParamEditorKind action;
    };
    static const Case kCases[] = {
        {"Choisir l'objet", ParamEditorKind::Object, ParamEditorKind::Object},
        {"Expression", ParamEditorKind::Expression, ParamEditorKind::Expression},
        {"Choisir le bouton", ParamEditorKind::MouseButton, ParamEditorKind::None},
        {"Editer le texte", ParamEditorKind::None, ParamEditorKind::Text},
        {"Choisir le type", ParamEditorKind::Comparison, ParamEditorKind::Modification},
        {"Choisir une touche", ParamEditorKind::Key, ParamEditorKind::None},
        {"Choisir le son", ParamEditorKind::None, ParamEditorKind::Sound},
        {"Choisir la musique", ParamEditorKind::None, ParamEditorKind::Music},
        {"Choisir le Son", ParamEditorKind::None, ParamEditorKind::None},
        {"expression", ParamEditorKind::None, ParamEditorKind::None},   // case-sensitive
        {"", ParamEditorKind::None, ParamEditorKind::None},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ParamRows::EditorFor(wxString::FromUTF8(c.caption), true), c.condition) << c.caption;
        EXPECT_EQ(ParamRows::EditorFor(wxString::FromUTF8(c.caption), false), c.action) << c.caption;
    }
}

TEST(ParamRows, ButtonNameGivesTheRow) {
    struct Case {
        const char* name;
        int row;
    };
    static const Case kCases[] = {
        {"0", 0}, {"7", 7}, {"3x", 3}, {"+2", 2}, {"8", -1}, {"12", -1}, {"-1", -1},
        {"99999999999999999999", -1},   // no overflow
        {"ID_BUTTON1", 0},              // no leading digits reads as 0
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ParamRows::RowOfName(wxString::FromUTF8(c.name)), c.row) << c.name;
}

TEST(ParamRows, ScopeSkipsIndicesThatNameNoRow) {
    const std::vector<std::string> rows = {"A", "B", "", "", "", "", "", ""};
    EXPECT_TRUE(ParamRows::ScopeIsLocal({0, 8, 12, -1}, rows, {"A"}));
    EXPECT_FALSE(ParamRows::ScopeIsLocal({0, 1, 40}, rows, {"A"}));
    EXPECT_TRUE(ParamRows::ScopeIsLocal({}, rows, {}));
}

}  // namespace
