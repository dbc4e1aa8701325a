#pragma once

// What the two choosers' parameter rows share: which editor a row's button opens, which row a
// button names, the automatic scope and the warnings about too many parameters.

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class Scene;
class wxButton;
class wxCommandEvent;
class wxFlexGridSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The editor a parameter button opens, from its caption.
enum class ParamEditorKind { None, Object, Expression, Text, MouseButton, Key, Comparison, Modification, Sound, Music };

namespace ParamRows {

constexpr int kRowCount = 8;

// The kind of editor for `caption`: "Choisir l'objet", "Expression", then "Choisir le bouton",
// "Choisir une touche" and "Choisir le type" (a comparison) in the condition dialog, or "Editer le
// texte", "Choisir le type" (a modification), "Choisir le son" and "Choisir la musique" in the
// action dialog; any other caption opens none.
ParamEditorKind EditorFor(const wxString& caption, bool conditionDialog);

// The row a button's window name gives: its leading decimal digits with an optional sign, 0 when
// it has none; -1 when the number names no row.
int RowOfName(const wxString& name);

// True when every object parameter's text is one of `concerned` (exact comparison). Indices
// that name no row are skipped: the data file may list more than the rows hold.
bool ScopeIsLocal(const std::vector<int>& objectParameters, const std::vector<std::string>& rowTexts,
                  const std::vector<std::string>& concerned);

// The number of rows a parameter count fills (0 to 8). For a count above eight, logs
// `perParameterWarning` for each extra parameter up to eight of them, then one summary for the
// rest, so a damaged count cannot flood the log.
int RowsForCount(int count, const char* perParameterWarning);

// The controls of the eight rows, as a chooser holds them.
struct Controls {
    wxStaticText* const* labels;
    wxTextCtrl* const* edits;
    wxButton* const* buttons;
};

// The identifiers all rows share, one per kind of control: one binding serves the eight rows.
struct Ids {
    int edits;
    int buttons;
};

// Creates the eight rows, hidden, into `grid` (label, text, button) and into the chooser's
// arrays. Each button is named by its row; each text by `editPrefix` followed by its row.
Ids Create(wxWindow* parent, wxFlexGridSizer* grid, const wxString& editPrefix, wxStaticText** labels,
           wxTextCtrl** edits, wxButton** buttons);

// Shows the first `shown` rows with their labels (followed by " :") and the button captions (a
// button only where its caption is not empty); hides the others.
void Show(const Controls& rows, int shown, const std::function<std::string(int)>& label,
          const std::function<std::string(int)>& caption);

// The texts of every row.
std::vector<std::string> Texts(const Controls& rows);

// The texts of the shown rows among the first `count`: the parameters "Ok" gives back.
std::vector<std::string> ShownTexts(const Controls& rows, int count);

// Opens over `parent` the editor of the row whose button sent `event` (the sender, not the focus:
// GTK buttons need not take it, and the text fields carry the same names as the buttons); an
// accepted result goes into that row.
void EditRowOfButton(wxWindow* parent, Scene* scene, const Controls& rows, const wxCommandEvent& event,
                     bool conditionDialog);

}  // namespace ParamRows
