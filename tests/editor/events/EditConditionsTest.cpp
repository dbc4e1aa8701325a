#include "EventListKit.h"

#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/events/EditConditions.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>


using eventlists::Command;
using eventlists::kCorrupt;
using eventlists::Rows;
using eventlists::SelectRow;

namespace {

using EditConditionsTest = ChooserFixture;

const char kPlaceholder[] = "Clic droit pour ajouter une condition";

void AddCondition(Event& e, const std::string& code, std::vector<std::string> params, bool local = true,
                  bool inverse = false) {
    e.conditionCodes.push_back(code);
    e.conditionParameters.push_back(std::move(params));
    e.conditionLocal.push_back(local);
    e.conditionInverse.push_back(inverse);
}

// Five conditions told apart by their key.
Event FiveKeys() {
    Event e;
    for (const char* key : {"a", "b", "c", "d", "e"})
        AddCondition(e, "KeyPressed", {key});
    return e;
}

std::vector<std::string> FirstParams(const Event& e) {
    std::vector<std::string> out;
    for (const auto& p : e.conditionParameters)
        out.push_back(p.empty() ? std::string() : p[0]);
    return out;
}

std::string Sentence(const std::string& code, const std::vector<std::string>& params, bool local, bool inverse) {
    return TranslateCondition(code, params, local, inverse, true).Translate();
}

TEST_F(EditConditionsTest, DefaultEventShowsThePlaceholderAndTheAndChoice) {
    Scene scene;
    EditConditions dialog(nullptr, Event(), &scene);
    EXPECT_TRUE(edtest::Registered(&dialog, "Fenetre d'edition des conditions"));
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Edition des conditions de l'évènement");
    EXPECT_TRUE(!dialog.GetIcons().IsEmpty());
    EXPECT_TRUE(dialog.etRadio->GetValue());
    EXPECT_FALSE(dialog.ouRadio->GetValue());
    EXPECT_EQ(dialog.etRadio->GetLabel().utf8_string(), "ET ( Toutes les conditions vraie )");
    EXPECT_EQ(dialog.ouRadio->GetLabel().utf8_string(), "OU ( Une seule condition vraie )");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Ok");
    EXPECT_EQ(Rows(dialog.conditionList), std::vector<std::string>{kPlaceholder});
    EXPECT_EQ(eventlists::RowIcon(dialog.conditionList, 0), 0);
    EXPECT_GT(dialog.conditionList->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 0);
    EXPECT_EQ(dialog.selected, -1);
    EXPECT_TRUE(guikit::Logged().empty());

    int pictured = 0;
    EXPECT_EQ(eventlists::MenuLabels(dialog.contextMenu, &pictured),
              (std::vector<std::string>{"Editer cette condition", "-", "Ajouter une condition",
                                        "Supprimer la condition", "-", "Copier", "Couper", "Coller"}));
    EXPECT_EQ(pictured, 6);

    const void* address = &dialog;
    {
        EditConditions other(nullptr, Event(), &scene);
        address = &other;
    }
    EXPECT_FALSE(edtest::Registered(address, "Fenetre d'edition des conditions"));
}

TEST_F(EditConditionsTest, RadiosFollowAndSetTheType) {
    struct Case {
        const char* type;
        bool et;
    };
    for (const Case& c : {Case{"AND", true}, Case{"OR", false}, Case{"Autre", true}}) {
        Event e;
        e.type = c.type;
        EditConditions dialog(nullptr, e, nullptr);
        EXPECT_EQ(dialog.etRadio->GetValue(), c.et) << c.type;
        EXPECT_EQ(dialog.ouRadio->GetValue(), !c.et) << c.type;
        EXPECT_EQ(dialog.event.type, c.type) << "the type stays until a radio is clicked";
    }
    EditConditions dialog(nullptr, Event(), nullptr);
    dialog.ouRadio->SetValue(true);
    wxCommandEvent ou(wxEVT_RADIOBUTTON, dialog.ouRadio->GetId());
    ou.SetEventObject(dialog.ouRadio);
    dialog.ouRadio->ProcessWindowEvent(ou);
    EXPECT_EQ(dialog.event.type, "OR");
    dialog.etRadio->SetValue(true);
    wxCommandEvent et(wxEVT_RADIOBUTTON, dialog.etRadio->GetId());
    et.SetEventObject(dialog.etRadio);
    dialog.etRadio->ProcessWindowEvent(et);
    EXPECT_EQ(dialog.event.type, "AND");
}

TEST_F(EditConditionsTest, RowsAreSentencesWithMarkersAndIcons) {
    Event e;
    AddCondition(e, "KeyPressed", {"Space"});
    AddCondition(e, "Collision", {"Héros", "Mur"}, false, true);
    AddCondition(e, "codeinconnu", {});
    EditConditions dialog(nullptr, e, nullptr);
    const auto rows = Rows(dialog.conditionList);
    ASSERT_EQ(rows.size(), 3u);
    ImagesConditions icons;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i], Sentence(e.conditionCodes[i], e.conditionParameters[i], e.conditionLocal[i],
                                    e.conditionInverse[i]));
        EXPECT_EQ(eventlists::RowIcon(dialog.conditionList, static_cast<long>(i)),
                  icons.GetIconIndex(e.conditionCodes[i]));
    }
    EXPECT_NE(rows[0].find("Space"), std::string::npos);
    EXPECT_EQ(rows[1].rfind("(Global) ", 0), 0u);
    EXPECT_NE(rows[1].find(" (Contraire) "), std::string::npos);
    EXPECT_GE(icons.GetIconIndex("KeyPressed"), 0);
    EXPECT_EQ(eventlists::RowIcon(dialog.conditionList, 2), -1);
    EXPECT_TRUE(eventlists::RowsShowWhole(dialog.conditionList));

    // A long sentence widens the dialog so that it shows whole.
    Event longer;
    AddCondition(longer, "Collision", {"Vaisseau du joueur principal", "Astéroïde géant de la ceinture extérieure"},
                 false, true);
    EditConditions wide(nullptr, longer, nullptr);
    EXPECT_TRUE(eventlists::RowsShowWhole(wide.conditionList));
}

TEST_F(EditConditionsTest, SelectingARowWritesItsIndex) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    testing::internal::CaptureStdout();
    SelectRow(dialog.conditionList, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n ID : 2");
    EXPECT_EQ(dialog.selected, 2);
}

TEST_F(EditConditionsTest, RightClickPopsUpTheContextMenu) {
    eventlists::MenuRecorder<EditConditions> dialog(nullptr, FiveKeys(), nullptr);
    wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, dialog.conditionList->GetId());
    click.SetEventObject(dialog.conditionList);
    dialog.conditionList->ProcessWindowEvent(click);
    EXPECT_EQ(dialog.popped, &dialog.contextMenu);
}

TEST_F(EditConditionsTest, AddGoesThroughTheChooserWithEveryObjectConcerned) {
    Scene scene;
    EditConditions dialog(nullptr, Event(), &scene);
    SelectRow(dialog.conditionList, 0);   // the placeholder

    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixCondition>([](ChoixCondition* chooser) {
                      EXPECT_TRUE(chooser->conditionCode.empty());
                      chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(dialog.event.conditionCodes, std::vector<std::string>{"Toujours"});
    EXPECT_EQ(dialog.event.conditionLocal.size(), 1u);
    EXPECT_EQ(dialog.event.conditionInverse.size(), 1u);
    EXPECT_EQ(dialog.event.conditionParameters.size(), 1u);
    EXPECT_EQ(Rows(dialog.conditionList), std::vector<std::string>{Sentence("Toujours", {}, true, false)});

    // A second one lands last and the chooser hears of the objects of every condition.
    dialog.event.conditionCodes[0] = "Collision";
    dialog.event.conditionParameters[0] = {"Héros", "Mur"};
    dialog.RefreshConditionsList();
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.conditionCodes, (std::vector<std::string>{"Collision", "Toujours"}));

    // Cancelled: nothing changes.
    const Event before = dialog.event;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd),
                  Handle<ChoixCondition>([](ChoixCondition* chooser) { edtest::Click(chooser, "ID_BUTTON2"); }));
    EXPECT_EQ(dialog.event.conditionCodes, before.conditionCodes);
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 2);
}

TEST_F(EditConditionsTest, EditPresetsTheChooserAndTakesItsAnswer) {
    Event e;
    AddCondition(e, "Collision", {"Héros", "Mur"});
    AddCondition(e, "KeyPressed", {"Space"}, false, true);
    Scene scene;
    EditConditions dialog(nullptr, e, &scene);

    // Nothing selected: nothing opens (an unexpected chooser would fail the test).
    Command(&dialog, dialog.idEdit);

    SelectRow(dialog.conditionList, 1);
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      EXPECT_EQ(chooser->conditionCode, "KeyPressed");
                      EXPECT_EQ(chooser->paramEdits[0]->GetValue().utf8_string(), "Space");
                      EXPECT_FALSE(chooser->local);
                      EXPECT_TRUE(chooser->contraireCheck->GetValue());
                      chooser->paramEdits[0]->SetValue(wxS("Return"));
                      chooser->contraireCheck->SetValue(false);
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.conditionParameters[1], std::vector<std::string>{"Return"});
    EXPECT_FALSE(dialog.event.conditionInverse[1]);
    EXPECT_EQ(Rows(dialog.conditionList)[1], Sentence("KeyPressed", {"Return"}, dialog.event.conditionLocal[1], false));
    EXPECT_EQ(dialog.selected, 1) << "the edited condition stays selected";

    // The first condition: no earlier objects; a cancel changes nothing.
    SelectRow(dialog.conditionList, 0);
    const auto rows = Rows(dialog.conditionList);
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      edtest::Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(dialog.event.conditionParameters[0], (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(Rows(dialog.conditionList), rows);
}

// With the placeholder row selected, every command but add and paste warns and changes nothing.
TEST_F(EditConditionsTest, PlaceholderRowWarnsForCommandsThatNeedACondition) {
    EditConditions dialog(nullptr, Event(), nullptr);
    eventlists::ExpectPlaceholderWarnings(
        &dialog, dialog.conditionList, dialog.event.conditionCodes, kPlaceholder,
        {
            {dialog.idEdit, "Aucune condition à éditer. Pour ajouter une condition, faites un clic droit et cliquez "
                            "sur \"Ajouter une condition\"."},
            {dialog.idCopy, "Aucune condition à copier. Pour ajouter une condition, faites un clic droit et cliquez "
                            "sur \"Ajouter une condition\"."},
            {dialog.idCut, "Aucune condition à couper. Pour ajouter une condition, faites un clic droit et cliquez "
                           "sur \"Ajouter une condition\"."},
            {dialog.idDelete, "Aucune condition à effacer !"},
        });
    if (HasFatalFailure())
        return;
    // Nothing selected at all: silence.
    EditConditions fresh(nullptr, FiveKeys(), nullptr);
    guikit::ClearLog();
    for (wxWindowID id : {fresh.idEdit, fresh.idCopy, fresh.idCut, fresh.idDelete, fresh.idPaste})
        Command(&fresh, id);
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_EQ(FirstParams(fresh.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(EditConditionsTest, CopyThirdAndPasteBeforeFirst) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    dialog.event.conditionInverse[2] = true;
    dialog.event.conditionLocal[2] = false;
    dialog.RefreshConditionsList();
    SelectRow(dialog.conditionList, 2);
    Command(&dialog, dialog.idCopy);
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 5);
    SelectRow(dialog.conditionList, 0);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"c", "a", "b", "c", "d", "e"}));
    EXPECT_TRUE(dialog.event.conditionInverse[0]);
    EXPECT_FALSE(dialog.event.conditionLocal[0]);
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 6);
    // The clipboard stays: a second paste still comes before the condition the user selected.
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"c", "c", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(dialog.selected, 2);
    EXPECT_EQ(dialog.event.conditionLocal.size(), 7u);
    EXPECT_EQ(dialog.event.conditionInverse.size(), 7u);
}

TEST_F(EditConditionsTest, CutThenPasteOnTheNextSelection) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    SelectRow(dialog.conditionList, 1);
    Command(&dialog, dialog.idCut);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "c", "d", "e"}));
    SelectRow(dialog.conditionList, 1);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Cutting the only condition, then pasting on the placeholder, gives it back.
    Event one;
    AddCondition(one, "KeyPressed", {"z"}, false, true);
    EditConditions single(nullptr, one, nullptr);
    SelectRow(single.conditionList, 0);
    Command(&single, single.idCut);
    EXPECT_EQ(Rows(single.conditionList), std::vector<std::string>{kPlaceholder});
    SelectRow(single.conditionList, 0);
    Command(&single, single.idPaste);
    EXPECT_EQ(single.event.conditionCodes, one.conditionCodes);
    EXPECT_EQ(single.event.conditionParameters, one.conditionParameters);
    EXPECT_EQ(single.event.conditionLocal, one.conditionLocal);
    EXPECT_EQ(single.event.conditionInverse, one.conditionInverse);
}

TEST_F(EditConditionsTest, PasteDoesNothingWhileTheClipboardIsEmpty) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    SelectRow(dialog.conditionList, 0);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 5);

    EditConditions empty(nullptr, Event(), nullptr);
    SelectRow(empty.conditionList, 0);
    Command(&empty, empty.idPaste);
    EXPECT_TRUE(empty.event.conditionCodes.empty());
    EXPECT_EQ(Rows(empty.conditionList), std::vector<std::string>{kPlaceholder});
}

// A second "Supprimer" without a new selection must not delete a condition the user never chose.
TEST_F(EditConditionsTest, DeleteActsOnlyOnTheRowTheUserSelected) {
    for (int row : {1, 4}) {
        EditConditions dialog(nullptr, FiveKeys(), nullptr);
        SelectRow(dialog.conditionList, row);
        Command(&dialog, dialog.idDelete);
        std::vector<std::string> left{"a", "b", "c", "d", "e"};
        left.erase(left.begin() + row);
        EXPECT_EQ(FirstParams(dialog.event), left) << row;
        guikit::ClearLog();
        Command(&dialog, dialog.idDelete);
        EXPECT_EQ(FirstParams(dialog.event), left) << row;
        EXPECT_TRUE(guikit::Logged().empty()) << row;
        EXPECT_EQ(dialog.conditionList->GetSelectedItemCount(), 0) << row;
        // A new selection deletes again.
        SelectRow(dialog.conditionList, 0);
        Command(&dialog, dialog.idDelete);
        EXPECT_EQ(dialog.event.conditionCodes.size(), 3u) << row;
    }
}

// Parallel lists of unequal lengths: the refresh reports each condition it cannot show, then the
// short lists are padded so every command works; no entry is dropped.
TEST_F(EditConditionsTest, DamagedEventIsReportedThenMadeWhole) {
    Event e;
    AddCondition(e, "KeyPressed", {"a"});
    e.conditionCodes.push_back("KeyPressed");
    e.conditionCodes.push_back("Toujours");
    e.conditionParameters.push_back({"b"});
    EditConditions dialog(nullptr, e, nullptr);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 2);
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Error);
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 1);
    EXPECT_EQ(dialog.event.conditionCodes, e.conditionCodes);
    EXPECT_EQ(dialog.event.conditionLocal.size(), 3u);
    EXPECT_EQ(dialog.event.conditionInverse.size(), 3u);
    ASSERT_EQ(dialog.event.conditionParameters.size(), 3u);
    EXPECT_EQ(dialog.event.conditionParameters[1], std::vector<std::string>{"b"});

    // Every later refresh shows every condition.
    guikit::ClearLog();
    dialog.RefreshConditionsList();
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 3);
    SelectRow(dialog.conditionList, 2);
    Command(&dialog, dialog.idCut);
    SelectRow(dialog.conditionList, 0);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(dialog.event.conditionCodes, (std::vector<std::string>{"Toujours", "KeyPressed", "KeyPressed"}));
    EXPECT_EQ(dialog.event.conditionLocal.size(), 3u);
    EXPECT_EQ(dialog.event.conditionInverse.size(), 3u);
    EXPECT_EQ(dialog.event.conditionParameters.size(), 3u);

    // Codes alone: one report each, no row and no placeholder.
    Event codesOnly;
    codesOnly.conditionCodes = {"Toujours", "Toujours"};
    guikit::ClearLog();
    EditConditions bare(nullptr, codesOnly, nullptr);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 2);
    EXPECT_EQ(bare.conditionList->GetItemCount(), 0);
}

TEST_F(EditConditionsTest, OkEndsWithZeroAndTheEditsStay) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    SelectRow(dialog.conditionList, 0);
    Command(&dialog, dialog.idDelete);
    dialog.SetReturnCode(-7);
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(dialog.event.conditionCodes.size(), 4u);
}

TEST_F(EditConditionsTest, BuiltInDialoguesTestsPass) {
    const std::vector<std::string> run = RunBuiltInDialoguesTests();
    const int found = static_cast<int>(run.size());
    bool conditionsFound = false;
    bool actionsFound = false;
    for (const std::string& type : run) {
        conditionsFound |= type.find("EditConditionsDialoguesTest") != std::string::npos;
        actionsFound |= type.find("EditActionsDialoguesTest") != std::string::npos;
    }
    EXPECT_GE(found, 3) << "the choosers' and both list dialogs' tests";
    EXPECT_TRUE(conditionsFound);
    EXPECT_TRUE(actionsFound);
    EXPECT_TRUE(guikit::Logged().empty());
}

}  // namespace
