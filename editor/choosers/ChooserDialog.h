#pragma once

// What the condition and action choosers share: the catalogue tree, the header that shows the
// chosen code, the eight parameter rows with their editors and the automatic scope, the scope box,
// the refresh and "Ok"/"Annuler". Each chooser gives its texts and catalogue in a Kind and supplies
// its code, its translator and its own scope members through the virtual members below. Ends with 0
// on "Ok" once a code is chosen, 1 on "Annuler", wxID_CANCEL by the close box.

#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueData.h"
#include "editor/choosers/ChooserTree.h"
#include "editor/choosers/ParamRows.h"
#include "editor/common/DialogBase.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CatalogueTranslator;
class Scene;
class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticBoxSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class ChooserDialog : public DialogBase {
public:
    // What tells one chooser from the other, besides its members.
    struct Kind {
        const char* title;
        const char* windowIcon;
        const char* noCodeTitle;
        const char* noCodeDescription;
        const char* descriptionTip;
        const char* localTip;
        const char* globalTip;
        const char* scopeLabel;
        const char* autoScopeName;
        const char* helpLabel;
        const char* editPrefix;   // window names of the rows' text fields, before the row number
        const char* treeRoot;
        std::span<const ChooserTreeEntry> tree;
        int codeImage;            // picture of the root and the codes in the tree; -1: none
        const char* tooManyParameters;
        CatalogueSection section;
        const BuiltinEntry* (*findBuiltin)(std::string_view code);
        bool conditionDialog;     // which editors the rows' buttons open
        bool scopeBoxFillsRow;    // else the box keeps its width, with room beside it
    };

    // Results common to both choosers, preset by an editing caller before its refresh.
    bool local = true;
    Scene* scene;   // not owned; handed to the object chooser
    std::vector<std::string> parameters;

    wxButton* okButton = nullptr;
    wxCheckBox* autoScopeCheck = nullptr;
    wxStaticBitmap* codeIcon = nullptr;
    wxStaticText* titleText = nullptr;
    wxRadioButton* localRadio = nullptr;
    wxStaticLine* bottomLine = nullptr;
    wxButton* cancelButton = nullptr;
    wxStaticLine* headerLine = nullptr;
    wxStaticText* descriptionText = nullptr;
    wxRadioButton* globalRadio = nullptr;
    wxButton* helpButton = nullptr;
    wxButton* paramButtons[ParamRows::kRowCount] = {};
    wxStaticText* paramLabels[ParamRows::kRowCount] = {};
    wxTextCtrl* paramEdits[ParamRows::kRowCount] = {};
    std::vector<std::string> objectsConcerned;

    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnParamButtonClick(wxCommandEvent& event);
    void OnParamTextChanged(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

protected:
    // `scene` is not owned; it outlives the dialog. `objectsConcerned`: the objects the rest of the
    // event already brings into play, for the automatic scope. `kind` is a static of the chooser.
    // The chooser then adds its own controls and calls CompleteLayout.
    ChooserDialog(wxWindow* parent, Scene* scene, std::vector<std::string> objectsConcerned, const Kind& kind);

    // Fills the tree, widens it to its labels, fits the dialog (that size is also its least) and
    // centres it.
    void CompleteLayout();
    void FillTree();
    // Shows the code and writes the preset parameters and the scope into the controls.
    void RefreshFromCode();

    virtual std::string& Code() = 0;
    virtual std::unique_ptr<CatalogueTranslator> Translator() const = 0;
    // The 24-pixel icon of the code; empty when it has none.
    virtual std::string IconPath() const = 0;
    // The 0-based indices of the code's parameters that name objects.
    virtual std::vector<int> ObjectParameters() const = 0;
    // The refresh's last write into the controls, after the scope.
    virtual void ShowOwnMembers() {}
    // "Ok": the scope and the chooser's own members from the controls.
    virtual void TakeScope();

    wxTreeCtrl* m_tree = nullptr;
    wxFlexGridSizer* m_header = nullptr;      // icon and title; a chooser may add to the row
    wxFlexGridSizer* m_scopeGrid = nullptr;   // "Automatique", "Localisée", "Globale"; likewise
    wxStaticBoxSizer* m_scopeBox = nullptr;
    wxFlexGridSizer* m_scopeRow = nullptr;    // the scope box; a chooser may add beside it

private:
    // Title, description, icon and rows of the current code; leaves texts and scope alone.
    void ShowCode();
    // The shown rows decide the least size: after a change of rows a window made small or
    // restored from maximised still holds every row, the scope box and the buttons.
    void FitToRows();
    // A window that grew past the edge of its screen moves back within it.
    void KeepOnScreen();
    ParamRows::Controls Rows() const;
    bool CatalogueKnows(const std::string& code) const;

    const Kind& m_kind;

    // The code the refresh last showed: "Ok" keeps the preset parameters while the user has not
    // chosen another code and the catalogue does not know this one.
    std::string m_presetCode;
    bool m_preset = false;
};
