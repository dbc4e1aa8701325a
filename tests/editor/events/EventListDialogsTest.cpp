// What the condition and action list dialogs share, checked on both: the rows, the context menu
// and its commands, the right click, the clipboard, a damaged event and "Ok".

#include "EventListKit.h"

#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesActions.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/events/EditActions.h"
#include "editor/events/EditConditions.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/textctrl.h>

#include <cstdint>
#include <string>
#include <vector>

using eventlists::Command;
using eventlists::kCorrupt;
using eventlists::Rows;
using eventlists::SelectRow;

namespace {

// The condition list dialog, as the shared tests see it.
struct Conditions {
    using Dialog = EditConditions;
    using Chooser = ChoixCondition;
    static constexpr const char* kTitle = "Edition des conditions de l'évènement";
    static constexpr const char* kRegistered = "Fenetre d'edition des conditions";
    static constexpr const char* kPlaceholder = "Clic droit pour ajouter une condition";
    static std::vector<std::string> MenuLabels() {
        return {"Editer cette condition", "-", "Ajouter une condition", "Supprimer la condition", "-",
                "Copier",                 "Couper", "Coller"};
    }
    static constexpr const char* kNothingToEdit =
        "Aucune condition à éditer. Pour ajouter une condition, faites un clic droit et cliquez sur \"Ajouter une "
        "condition\".";
    static constexpr const char* kNothingToCopy =
        "Aucune condition à copier. Pour ajouter une condition, faites un clic droit et cliquez sur \"Ajouter une "
        "condition\".";
    static constexpr const char* kNothingToCut =
        "Aucune condition à couper. Pour ajouter une condition, faites un clic droit et cliquez sur \"Ajouter une "
        "condition\".";
    static constexpr const char* kNothingToDelete = "Aucune condition à effacer !";

    static wxListCtrl* List(Dialog& d) { return d.conditionList; }
    static void Refresh(Dialog& d) { d.RefreshConditionsList(); }
    static std::vector<std::string>& Codes(Event& e) { return e.conditionCodes; }
    static std::vector<std::vector<std::string>>& Params(Event& e) { return e.conditionParameters; }
    static std::vector<bool>& Local(Event& e) { return e.conditionLocal; }
    // Pushes onto all four parallel lists at once, so an entry's code, parameters and flags share
    // one index. Damaged() goes round this on purpose to get lists of unequal length.
    static void Add(Event& e, const std::string& code, std::vector<std::string> params, bool local = true) {
        e.conditionCodes.push_back(code);
        e.conditionParameters.push_back(std::move(params));
        e.conditionLocal.push_back(local);
        e.conditionInverse.push_back(false);
    }
    // Entries told apart by their first parameter.
    static Event Named(std::initializer_list<const char*> names) {
        Event e;
        for (const char* name : names)
            Add(e, "KeyPressed", {name});
        return e;
    }
    // The sizes of the parallel lists after the codes'.
    static std::vector<size_t> ListSizes(const Event& e) {
        // The codes' own size is left out because the tests compare these sizes with the number of
        // codes they expect.
        return {e.conditionParameters.size(), e.conditionLocal.size(), e.conditionInverse.size()};
    }
    // The flags each entry carries besides its code and parameters.
    static std::vector<std::vector<bool>> Flags(const Event& e) { return {e.conditionLocal, e.conditionInverse}; }
    // Sets both flags to the opposite of what Add gives by default, so a paste that fell back on
    // defaults instead of carrying the flags would be noticed.
    static void SetOtherFlags(Event& e, size_t at) {
        e.conditionLocal[at] = false;
        e.conditionInverse[at] = true;
    }
    // Builds the expected row text from the event with the translator itself, so the row test
    // compares the list with it and needs no copy of the wording.
    static std::string Sentence(const Event& e, size_t i) {
        return TranslateCondition(e.conditionCodes[i], e.conditionParameters[i], e.conditionLocal[i],
                                  e.conditionInverse[i], true)
            .Translate();
    }
    static int Icon(const std::string& code) { return ImagesConditions().GetIconIndex(code); }
    // An event whose rows show every marker, and what they must show.
    static Event Marked() {
        // Row 0 is plain, row 1 is both global and inverted, and row 2 has an unknown code, for
        // which the row test expects no icon (-1).
        Event e;
        Add(e, "KeyPressed", {"Space"});
        Add(e, "Collision", {"Héros", "Mur"}, false);
        e.conditionInverse[1] = true;
        Add(e, "codeinconnu", {});
        return e;
    }
    static void ExpectMarkers(const std::vector<std::string>& rows) {
        EXPECT_NE(rows[0].find("Space"), std::string::npos);
        // rfind with position 0 can match just at the start, so this demands that the row begins
        // with the marker. The inverse marker below may stand anywhere, since the global one comes
        // before it here.
        EXPECT_EQ(rows[1].rfind("(Global) ", 0), 0u);
        EXPECT_NE(rows[1].find(" (Contraire) "), std::string::npos);
    }
    // A long sentence, to widen the dialog.
    static Event Long() {
        Event e;
        Add(e, "Collision", {"Vaisseau du joueur principal", "Astéroïde géant de la ceinture extérieure"}, false);
        return e;
    }
    // An event whose parameters and flags are shorter than its codes, the rows it shows at first
    // and the reports it gives.
    static Event Damaged() {
        // Ends with 3 codes, 2 parameter lists and 1 value in each flag list. Entry 0 is whole,
        // entry 1 lacks its flags and entry 2 lacks everything but its code, hence one row and two
        // reports at first.
        Event e;
        Add(e, "KeyPressed", {"a"});
        e.conditionCodes.push_back("KeyPressed");
        e.conditionCodes.push_back("Toujours");
        e.conditionParameters.push_back({"b"});
        return e;
    }
    static constexpr int kDamagedRows = 1, kDamagedReports = 2;
    static constexpr const char* kDamagedCodeAlone = "Toujours";
    // Tells the shared test whether the log must stay empty once the entries are padded:
    // "Toujours" with an empty parameter list gives no message.
    static constexpr bool kPaddedEntriesReadSilently = true;
    // Reads the first parameter box of the open chooser, which shows which entry the edit command
    // handed over.
    static std::string ChooserFirstParam(Chooser* c) { return c->paramEdits[0]->GetValue().utf8_string(); }
};

// The action list dialog, as the shared tests see it.
struct Actions {
    using Dialog = EditActions;
    using Chooser = ChoixAction;
    static constexpr const char* kTitle = "Modifier les actions de l'évènement";
    static constexpr const char* kRegistered = "Fenetre d'édition d'actions";
    static constexpr const char* kPlaceholder = "Clic droit pour ajouter une action";
    // Unlike the conditions' menu, four of these labels carry a shortcut after a tab. The tab is
    // part of the label, so the comparison covers the shortcuts too.
    static std::vector<std::string> MenuLabels() {
        return {"Editer cette action", "-",   "Ajouter une action\tIns", "Supprimer cette action\tDel", "-",
                "Copier\tCtrl+C",      "Couper\tCtrl+X", "Coller\tCtrl+V"};
    }
    static constexpr const char* kNothingToEdit =
        "Aucune action à éditer. Pour ajouter une action, faites un clic droit et cliquez sur \"Ajouter une "
        "action\".";
    static constexpr const char* kNothingToCopy =
        "Aucune action à copier. Pour ajouter une action, faites un clic droit et cliquez sur \"Ajouter une "
        "action\".";
    static constexpr const char* kNothingToCut =
        "Aucune action à couper. Pour ajouter une action, faites un clic droit et cliquez sur \"Ajouter une "
        "action\".";
    static constexpr const char* kNothingToDelete = "Aucune action à effacer !";

    static wxListCtrl* List(Dialog& d) { return d.actionList; }
    static void Refresh(Dialog& d) { d.RefreshActionsList(); }
    static std::vector<std::string>& Codes(Event& e) { return e.actionCodes; }
    static std::vector<std::vector<std::string>>& Params(Event& e) { return e.actionParameters; }
    static std::vector<bool>& Local(Event& e) { return e.actionLocal; }
    static void Add(Event& e, const std::string& code, std::vector<std::string> params, bool local = true) {
        eventlists::actions::AddAction(e, code, std::move(params), local);
    }
    static Event Named(std::initializer_list<const char*> names) { return eventlists::actions::Deletes(names); }
    // Actions have no inverse list, so there is one size fewer than for conditions; the shared
    // tests loop over what is returned and don't rely on a fixed number.
    static std::vector<size_t> ListSizes(const Event& e) { return {e.actionParameters.size(), e.actionLocal.size()}; }
    static std::vector<std::vector<bool>> Flags(const Event& e) { return {e.actionLocal}; }
    static void SetOtherFlags(Event& e, size_t at) { e.actionLocal[at] = false; }
    static std::string Sentence(const Event& e, size_t i) {
        return TranslateAction(e.actionCodes[i], e.actionParameters[i], e.actionLocal[i], true).Translate();
    }
    static int Icon(const std::string& code) { return ImagesActions().GetIconIndex(code); }
    static Event Marked() {
        // The same layout as for conditions: a row with a marker, one without, and an unknown code
        // in row 2, where the shared test expects icon -1. Here the global entry comes first.
        Event e;
        Add(e, "Delete", {"Héros"}, false);
        Add(e, "Delete", {"Mur"});
        Add(e, "codeinconnu", {});
        return e;
    }
    static void ExpectMarkers(const std::vector<std::string>& rows) {
        EXPECT_EQ(rows[0], "(Global) Supprimer l'objet Héros");
        EXPECT_EQ(rows[1], "Supprimer l'objet Mur");
    }
    static Event Long() { return Named({"Astéroïde géant de la ceinture extérieure du système solaire"}); }
    static Event Damaged() {
        // Named gives two whole entries; the third code gets neither parameters nor a flag. That
        // makes two rows and one report, against one row and two reports for conditions.
        Event e = Named({"a", "b"});
        e.actionCodes.push_back("Delete");
        return e;
    }
    static constexpr int kDamagedRows = 2, kDamagedReports = 1;
    static constexpr const char* kDamagedCodeAlone = "Delete";
    // The padded "Delete" has no object: its sentence says a parameter is missing.
    static constexpr bool kPaddedEntriesReadSilently = false;
    static std::string ChooserFirstParam(Chooser* c) { return c->paramEdits[0]->GetValue().utf8_string(); }
};

// Fixture for both dialogs: T is Conditions or Actions and supplies the dialog type, the access to
// its lists and the expected texts. As the base depends on T, test bodies must reach its members
// through "this->".
template <class T>
class EventListDialogs : public ChooserFixture {
protected:
    using Dialog = typename T::Dialog;

    // Reduces an event to one name per entry, so order, loss and duplication show in a single
    // comparison. An entry without parameters gives "" and keeps its place; reading p[0] there
    // would be undefined.
    static std::vector<std::string> FirstParams(Event& e) {
        std::vector<std::string> out;
        for (const auto& p : T::Params(e))
            out.push_back(p.empty() ? std::string() : p[0]);
        return out;
    }
};

using Both = ::testing::Types<Conditions, Actions>;
// Instantiates each TYPED_TEST below twice, once per traits struct, so both must offer the same
// member names.
TYPED_TEST_SUITE(EventListDialogs, Both);

TYPED_TEST(EventListDialogs, DefaultEventShowsThePlaceholderAndTheMenu) {
    using T = TypeParam;
    Scene scene;
    std::uintptr_t address = 0;   // kept as a number: the dialog is gone when it is looked up
    {
        // The inner block ends the dialog's life before the last check of the test, which needs
        // the destructor to have run.
        typename T::Dialog dialog(nullptr, Event(), &scene);
        address = reinterpret_cast<std::uintptr_t>(&dialog);
        EXPECT_TRUE(edtest::Registered(&dialog, T::kRegistered));
        EXPECT_EQ(dialog.GetTitle().utf8_string(), T::kTitle);
        EXPECT_TRUE(!dialog.GetIcons().IsEmpty());
        EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Ok");
        wxListCtrl* list = T::List(dialog);
        EXPECT_EQ(Rows(list), std::vector<std::string>{T::kPlaceholder});
        EXPECT_EQ(eventlists::RowIcon(list, 0), 0);
        EXPECT_GT(list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 0);
        EXPECT_EQ(dialog.selected, -1);
        EXPECT_TRUE(guikit::Logged().empty());

        int pictured = 0;
        EXPECT_EQ(eventlists::MenuLabels(dialog.contextMenu, &pictured), T::MenuLabels());
        // Six commands have a picture: the eight expected labels less the two separators.
        EXPECT_EQ(pictured, 6);
    }
    // The address serves just as a key here and is not dereferenced; the dialog must have taken
    // itself off the register when it was destroyed.
    EXPECT_FALSE(edtest::Registered(reinterpret_cast<const void*>(address), T::kRegistered));
}

TYPED_TEST(EventListDialogs, RowsAreSentencesWithMarkersAndIcons) {
    using T = TypeParam;
    Event e = T::Marked();
    // This dialog gets a null scene: rows must be built from the event alone.
    typename T::Dialog dialog(nullptr, e, nullptr);
    wxListCtrl* list = T::List(dialog);
    const auto rows = Rows(list);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i], T::Sentence(e, i));
        EXPECT_EQ(eventlists::RowIcon(list, static_cast<long>(i)), T::Icon(T::Codes(e)[i]));
    }
    T::ExpectMarkers(rows);
    // The loop would also pass if the list and the image table both answered -1, so a known code
    // must give a real icon.
    EXPECT_GE(T::Icon(T::Codes(e)[0]), 0);
    // An unknown code still gets its row, but without an icon.
    EXPECT_EQ(eventlists::RowIcon(list, 2), -1);
    EXPECT_TRUE(eventlists::RowsShowWhole(list));

    // A long sentence widens the dialog so that it shows whole.
    typename T::Dialog wide(nullptr, T::Long(), nullptr);
    EXPECT_TRUE(eventlists::RowsShowWhole(T::List(wide)));
}

// A right click takes the row under the pointer, whatever was selected before, so the menu's
// commands act on the row the user sees chosen; below the rows it leaves none selected.
TYPED_TEST(EventListDialogs, RightClickTakesTheRowUnderThePointer) {
    using T = TypeParam;
    using Chooser = typename T::Chooser;
    Scene scene;
    struct Case {
        long before;        // the row selected before the right click
        long clicked;       // the row right-clicked
        const char* what;   // the menu's command, then
    };
    // The pairs cover a click below and above the earlier selection and, with {2, 2}, on the very
    // row already selected, for each kind of command between them.
    const Case cases[] = {
        {0, 2, "edit"}, {2, 0, "edit"},   {4, 3, "delete"}, {1, 4, "delete"},
        {0, 3, "copy"}, {3, 1, "cut"},    {2, 2, "cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.clicked));
        // A new dialog for each case keeps the event, the selection and the clipboard of one case
        // out of the next. The recorder is a kind of the dialog and notes in "popped" the menu it
        // was asked to open.
        eventlists::MenuRecorder<typename T::Dialog> dialog(nullptr, T::Named({"a", "b", "c", "d", "e"}), &scene);
        wxListCtrl* list = T::List(dialog);
        SelectRow(list, c.before);
        eventlists::RightClick(list, c.clicked);
        EXPECT_EQ(dialog.popped, &dialog.contextMenu);
        EXPECT_EQ(dialog.selected, c.clicked);
        EXPECT_EQ(eventlists::SelectedRows(list), std::vector<long>{c.clicked});
        // Copied before the command runs, since delete and cut change the event; "left" is then
        // edited by hand into the expected result.
        std::vector<std::string> left = this->FirstParams(dialog.event);
        const std::string name = left[static_cast<size_t>(c.clicked)];
        const std::string what = c.what;
        if (what == "edit") {
            std::string shown;
            // Edit opens a modal chooser, which would wait for a user. The macro runs the command
            // with a handler that reads the first parameter and then closes the chooser through
            // its button.
            wxTEST_DIALOG(Command(&dialog, dialog.idEdit), guikit::Handle<Chooser>([&](Chooser* chooser) {
                              shown = T::ChooserFirstParam(chooser);
                              edtest::Click(chooser, "ID_BUTTON2");
                          }));
            // For {0, 2, "edit"} the chooser must show "c", the row clicked, and not "a", the row
            // selected before.
            EXPECT_EQ(shown, name);
        } else if (what == "delete") {
            Command(&dialog, dialog.idDelete);
            // For {4, 3, "delete"} this leaves a, b, c, e: "d" goes and the earlier selection "e"
            // stays.
            left.erase(left.begin() + c.clicked);
            EXPECT_EQ(this->FirstParams(dialog.event), left);
        } else {
            Command(&dialog, what == "copy" ? dialog.idCopy : dialog.idCut);
            if (what == "cut")
                left.erase(left.begin() + c.clicked);
            EXPECT_EQ(this->FirstParams(dialog.event), left);
            // The clipboard can't be read directly, so its content is checked by pasting before
            // row 0. For {3, 1, "cut"} the list goes from a, c, d, e to b, a, c, d, e; for {0, 3,
            // "copy"} it becomes d, a, b, c, d, e.
            SelectRow(list, 0);
            Command(&dialog, dialog.idPaste);
            left.insert(left.begin(), name);
            EXPECT_EQ(this->FirstParams(dialog.event), left);
        }
    }

    // A row among several selected becomes the one the commands act on.
    eventlists::MenuRecorder<typename T::Dialog> several(nullptr, T::Named({"a", "b", "c", "d"}), &scene);
    wxListCtrl* list = T::List(several);
    SelectRow(list, 1);
    eventlists::AlsoSelect(list, 3);
    // The test means something just if the dialog's current row is 3 before the click; were it
    // already 1, the check after the click would prove nothing, so the test stops here.
    ASSERT_EQ(several.selected, 3);
    eventlists::RightClick(list, 1);
    EXPECT_EQ(several.selected, 1);
    Command(&several, several.idDelete);
    EXPECT_EQ(this->FirstParams(several.event), (std::vector<std::string>{"a", "c", "d"}));

    // Below the rows: no row stays taken and no menu opens; no command then acts on a row.
    eventlists::MenuRecorder<typename T::Dialog> below(nullptr, T::Named({"a", "b"}), &scene);
    list = T::List(below);
    SelectRow(list, 0);
    // -1 stands for a click under the last row. Row 0 was selected just before, so the checks show
    // that the click clears a selection and not merely that none was there.
    eventlists::RightClick(list, -1);
    EXPECT_EQ(below.popped, nullptr);
    EXPECT_EQ(below.selected, -1);
    EXPECT_TRUE(eventlists::SelectedRows(list).empty());
    // Drops earlier messages so that the empty log checked at the end speaks for these five
    // commands alone.
    guikit::ClearLog();
    for (wxWindowID id : {below.idEdit, below.idDelete, below.idCopy, below.idCut, below.idPaste})
        Command(&below, id);   // an unexpected chooser would fail the test
    EXPECT_EQ(this->FirstParams(below.event), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(guikit::Logged().empty());
}

// With the placeholder row selected, every command but add and paste warns and changes nothing;
// with no row selected at all, every command is silent.
TYPED_TEST(EventListDialogs, PlaceholderRowWarnsForCommandsThatNeedAnEntry) {
    using T = TypeParam;
    typename T::Dialog dialog(nullptr, Event(), nullptr);
    // The codes are passed along so that the helper can look at the event as well as at the
    // messages. Add and paste have no entry in the table, as they need no existing entry.
    eventlists::ExpectPlaceholderWarnings(&dialog, T::List(dialog), T::Codes(dialog.event), T::kPlaceholder,
                                          {
                                              {dialog.idEdit, T::kNothingToEdit},
                                              {dialog.idCopy, T::kNothingToCopy},
                                              {dialog.idCut, T::kNothingToCut},
                                              {dialog.idDelete, T::kNothingToDelete},
                                          });
    // A fatal failure inside a helper returns just from that helper, so the test has to ask for it
    // and leave by itself.
    if (this->HasFatalFailure())
        return;
    // No row is selected in this dialog, which is a different state from a selected placeholder:
    // the same commands must neither warn nor touch the five entries.
    typename T::Dialog fresh(nullptr, T::Named({"a", "b", "c", "d", "e"}), nullptr);
    guikit::ClearLog();
    for (wxWindowID id : {fresh.idEdit, fresh.idCopy, fresh.idCut, fresh.idDelete, fresh.idPaste})
        Command(&fresh, id);
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_EQ(this->FirstParams(fresh.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TYPED_TEST(EventListDialogs, CopyThenPasteBeforeTheSelectedEntry) {
    using T = TypeParam;
    typename T::Dialog dialog(nullptr, T::Named({"a", "b", "c", "d", "e"}), nullptr);
    wxListCtrl* list = T::List(dialog);
    // The flags are changed in the event behind the list's back, so a refresh has to follow to
    // bring the rows in line with them.
    T::SetOtherFlags(dialog.event, 2);
    T::Refresh(dialog);
    // Taken before the paste: afterwards the copied entry sits at 3, and index 2 holds "b".
    const auto copiedFlags = T::Flags(dialog.event);
    SelectRow(list, 2);
    // Copy leaves the event as it is, so the row count stays 5.
    Command(&dialog, dialog.idCopy);
    EXPECT_EQ(list->GetItemCount(), 5);
    SelectRow(list, 0);
    Command(&dialog, dialog.idPaste);
    // Paste inserts before the selected row 0, so "c" is now there twice, at 0 and at 3.
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"c", "a", "b", "c", "d", "e"}));
    const auto flags = T::Flags(dialog.event);
    for (size_t f = 0; f < flags.size(); ++f)
        EXPECT_EQ(flags[f][0], copiedFlags[f][2]) << "flag " << f << " travels with its entry";
    EXPECT_EQ(list->GetItemCount(), 6);
    // The clipboard stays: a second paste still comes before the entry the user selected.
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"c", "c", "a", "b", "c", "d", "e"}));
    // The selection follows its entry: "a" was at 0, moved to 1 with the first paste and to 2 with
    // the second. Had the index stayed at 0, a further command would act on a pasted copy.
    EXPECT_EQ(dialog.selected, 2);
    // Five entries and two pastes: each parallel list must have grown by two along with the codes,
    // or the entries after the insertion would get another's flags.
    for (size_t size : T::ListSizes(dialog.event))
        EXPECT_EQ(size, 7u);
}

TYPED_TEST(EventListDialogs, CutThenPasteOnTheNextSelection) {
    using T = TypeParam;
    typename T::Dialog dialog(nullptr, T::Named({"a", "b", "c", "d", "e"}), nullptr);
    SelectRow(T::List(dialog), 1);
    Command(&dialog, dialog.idCut);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"a", "c", "d", "e"}));
    // The cut left a, c, d, e and no selection to paste on. Row 1 is now "c", so pasting before it
    // puts "b" back where it was and restores the first order.
    SelectRow(T::List(dialog), 1);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Cutting the only entry, then pasting on the placeholder, gives it back whole; the clipboard
    // stays for another paste, at the end from the past-the-end row.
    Event one = T::Named({"z"});
    // With flags other than the defaults, the comparison after the paste shows that the clipboard
    // kept them too.
    T::SetOtherFlags(one, 0);
    typename T::Dialog single(nullptr, one, nullptr);
    SelectRow(T::List(single), 0);
    Command(&single, single.idCut);
    // The event is empty after the cut, so the list falls back to the placeholder row, which the
    // next line then selects as the place to paste.
    EXPECT_EQ(Rows(T::List(single)), std::vector<std::string>{T::kPlaceholder});
    SelectRow(T::List(single), 0);
    Command(&single, single.idPaste);
    // Codes, parameters and flags are compared with the event first given to the dialog, so a
    // paste that lost or altered one of them would show.
    EXPECT_EQ(T::Codes(single.event), T::Codes(one));
    EXPECT_EQ(T::Params(single.event), T::Params(one));
    EXPECT_EQ(T::Flags(single.event), T::Flags(one));
    SelectRow(T::List(single), 0);
    Command(&single, single.idPaste);
    EXPECT_EQ(T::Codes(single.event).size(), 2u);
}

TYPED_TEST(EventListDialogs, PasteDoesNothingWhileTheClipboardIsEmpty) {
    using T = TypeParam;
    // Nothing has been copied or cut in this dialog. A row is selected all the same, so that the
    // empty clipboard is what holds the paste back and not a missing selection.
    typename T::Dialog dialog(nullptr, T::Named({"a", "b", "c", "d", "e"}), nullptr);
    SelectRow(T::List(dialog), 0);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(T::List(dialog)->GetItemCount(), 5);

    typename T::Dialog empty(nullptr, Event(), nullptr);
    // The same on the placeholder: a paste of nothing must not add a blank entry, and the
    // placeholder must stay.
    SelectRow(T::List(empty), 0);
    Command(&empty, empty.idPaste);
    EXPECT_TRUE(T::Codes(empty.event).empty());
    EXPECT_EQ(Rows(T::List(empty)), std::vector<std::string>{T::kPlaceholder});
}

// A second command without a new selection must not act on an entry the user never chose.
TYPED_TEST(EventListDialogs, CommandsActOnlyOnTheRowTheUserSelected) {
    using T = TypeParam;
    // The first, a middle and the last row. After deleting 4 its index is past the end, while
    // after 0 or 1 another entry has moved into the same index; a stale selection would go wrong
    // differently in each.
    for (int row : {0, 1, 4}) {
        SCOPED_TRACE(row);
        typename T::Dialog dialog(nullptr, T::Named({"a", "b", "c", "d", "e"}), nullptr);
        SelectRow(T::List(dialog), row);
        Command(&dialog, dialog.idDelete);
        std::vector<std::string> left{"a", "b", "c", "d", "e"};
        left.erase(left.begin() + row);
        EXPECT_EQ(this->FirstParams(dialog.event), left);
        // From here on a message would mean that a command had taken some row, so the log has to
        // start empty.
        guikit::ClearLog();
        Command(&dialog, dialog.idDelete);
        Command(&dialog, dialog.idCut);
        Command(&dialog, dialog.idEdit);   // an unexpected chooser would fail the test
        EXPECT_EQ(this->FirstParams(dialog.event), left);
        EXPECT_TRUE(guikit::Logged().empty());
        // The list control must show no selection either, so that what the user sees agrees with
        // what the commands do.
        EXPECT_EQ(T::List(dialog)->GetSelectedItemCount(), 0);
        // A new selection deletes again.
        SelectRow(T::List(dialog), 0);
        Command(&dialog, dialog.idDelete);
        // Five entries less the two deletions made with a row selected; the repeated commands in
        // between removed none.
        EXPECT_EQ(T::Codes(dialog.event).size(), 3u);
    }
}

// Parallel lists shorter than the codes: the refresh reports each entry it cannot show, then the
// short lists are padded so every command works; no entry is dropped.
TYPED_TEST(EventListDialogs, DamagedEventIsReportedThenMadeWhole) {
    using T = TypeParam;
    Event e = T::Damaged();
    typename T::Dialog dialog(nullptr, e, nullptr);
    wxListCtrl* list = T::List(dialog);
    // One report per entry that is not whole: two for conditions and one for actions, as the
    // traits say.
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), T::kDamagedReports);
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Error);
    // The first display shows just the entries that were whole at the time, although the event
    // itself already holds three full-length lists, as checked next.
    EXPECT_EQ(list->GetItemCount(), T::kDamagedRows);
    EXPECT_EQ(T::Codes(dialog.event), T::Codes(e));
    for (size_t size : T::ListSizes(dialog.event))
        EXPECT_EQ(size, 3u);
    // Runs over the damaged event's own parameter lists, two of them, since padding may add behind
    // them but must not replace them.
    for (size_t i = 0; i < T::Params(e).size(); ++i)
        EXPECT_EQ(T::Params(dialog.event)[i], T::Params(e)[i]) << "a parameter list that was there stays";
    // The third entry got an empty parameter list, which FirstParams turns into "".
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"a", "b", ""})) << "padded empty";

    // Every later refresh shows every entry, and the commands work on them.
    guikit::ClearLog();
    // The lists are whole by now, so the same refresh that reported entries before must show all
    // three and report none.
    T::Refresh(dialog);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 0);
    // Actions are left out, because their padded entry has a message of its own; the check on
    // corrupt reports above applies to both.
    if (T::kPaddedEntriesReadSilently) {
        EXPECT_TRUE(guikit::Logged().empty());
    }
    EXPECT_EQ(list->GetItemCount(), 3);
    // Row 2 is the entry that was padded. Moving it through the clipboard to the front shows that
    // it behaves like an ordinary one.
    SelectRow(list, 2);
    Command(&dialog, dialog.idCut);
    SelectRow(list, 0);
    Command(&dialog, dialog.idPaste);
    // Builds the expected order by moving the last code to the front: for conditions KeyPressed,
    // KeyPressed, Toujours becomes Toujours, KeyPressed, KeyPressed.
    std::vector<std::string> codes = T::Codes(e);
    codes.insert(codes.begin(), codes.back());
    codes.pop_back();
    EXPECT_EQ(T::Codes(dialog.event), codes);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"", "a", "b"}));
    for (size_t size : T::ListSizes(dialog.event))
        EXPECT_EQ(size, 3u);

    // Codes alone: one report each, no row and no placeholder.
    Event codesOnly;
    // Two codes with no parameters or flags at all: neither entry can be shown, yet the event is
    // not empty, so the placeholder must not appear and the list has no row.
    T::Codes(codesOnly) = {T::kDamagedCodeAlone, T::kDamagedCodeAlone};
    guikit::ClearLog();
    typename T::Dialog bare(nullptr, codesOnly, nullptr);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 2);
    EXPECT_EQ(T::List(bare)->GetItemCount(), 0);
}

TYPED_TEST(EventListDialogs, OkEndsWithZeroAndTheEditsStay) {
    using T = TypeParam;
    typename T::Dialog dialog(nullptr, T::Named({"a", "b", "c"}), nullptr);
    SelectRow(T::List(dialog), 0);
    // An edit made before closing, so that the last check can tell whether "Ok" keeps it.
    Command(&dialog, dialog.idCut);
    // A value that "Ok" would not set, so that the zero found afterwards must come from the click
    // and not from an earlier state.
    dialog.SetReturnCode(-7);
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(this->FirstParams(dialog.event), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
