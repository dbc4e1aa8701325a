/*
 * Runs the parameter rows of the condition and action choosers: creates the controls, shows as
 * many as a parameter count needs, reads their texts and opens the editor behind a row's button.
 * Two links hold this together. A button's window name carries its row number, written by Create
 * and read back by RowOfName, and its caption selects the editor, set by Show and read back by
 * EditorFor. Changing either on one side only would open the wrong editor or none. The control
 * arrays belong to the chooser, and every loop over them stops at kRowCount.
 */
#include "editor/choosers/ParamRows.h"

#include "editor/choosers/ParamEditorLaunch.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace ParamRows {

// Captions are compared exactly, after TR, so a caption must reach the button in the same form.
// "Choisir le type" is the one caption whose editor depends on the dialog.
ParamEditorKind EditorFor(const wxString& caption, bool conditionDialog) {
    if (caption == TR("Choisir l'objet"))
        return ParamEditorKind::Object;
    if (caption == TR("Expression"))
        return ParamEditorKind::Expression;
    if (caption == TR("Choisir le type"))
        return conditionDialog ? ParamEditorKind::Comparison : ParamEditorKind::Modification;
    // Returns from this block in every case, so an action caption such as "Choisir le son" opens
    // nothing in the condition dialog.
    if (conditionDialog) {
        if (caption == TR("Choisir le bouton"))
            return ParamEditorKind::MouseButton;
        if (caption == TR("Choisir une touche"))
            return ParamEditorKind::Key;
        return ParamEditorKind::None;
    }
    if (caption == TR("Editer le texte"))
        return ParamEditorKind::Text;
    if (caption == TR("Choisir le son"))
        return ParamEditorKind::Sound;
    if (caption == TR("Choisir la musique"))
        return ParamEditorKind::Music;
    return ParamEditorKind::None;
}

// Reads the number by hand and ignores whatever follows the digits: "3" and "+3" give 3, "5x"
// gives 5, "-2" and "12" give -1. An empty name gives 0, so it counts as the first row, not as an
// error.
int RowOfName(const wxString& name) {
    const std::string text = ToModel(name);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value >= kRowCount)
            return -1;   // stops long digit runs before they overflow
    }
    // "-0" still names row 0; any other negative number names none.
    if (negative && value != 0)
        return -1;
    return static_cast<int>(value);
}

// Stops at the first object text missing from `concerned`. With no object parameters, or only
// skipped indices, nothing contradicts a local scope and the result is true.
bool ScopeIsLocal(const std::vector<int>& objectParameters, const std::vector<std::string>& rowTexts,
                  const std::vector<std::string>& concerned) {
    for (int index : objectParameters) {
        if (index < 0 || index >= kRowCount || index >= static_cast<int>(rowTexts.size()))
            continue;
        if (std::find(concerned.begin(), concerned.end(), rowTexts[index]) == concerned.end())
            return false;
    }
    return true;
}

// A count of 20 gives extra = 12 and warned = 8: eight warnings, one summary for the remaining 4,
// and 8 returned. A count of 10 logs two warnings and no summary. A negative count makes `extra`
// negative, logs nothing and returns 0.
int RowsForCount(int count, const char* perParameterWarning) {
    const int extra = count - kRowCount;
    const int warned = std::min(std::max(extra, 0), kRowCount);
    // The message goes through "%s" so that a percent sign in it is not taken for a format.
    for (int i = 0; i < warned; ++i)
        wxLogWarning(wxS("%s"), TR(perParameterWarning));
    if (extra > warned)
        wxLogWarning(TR("%d autres paramètres en trop n'ont pas été signalés un par un : seuls les huit premiers "
                        "paramètres sont affichés."),
                     extra - warned);
    return std::clamp(count, 0, kRowCount);
}

// The three arrays must have room for kRowCount pointers. The controls are children of `parent`,
// which destroys them, so the arrays only refer to them.
Ids Create(wxWindow* parent, wxFlexGridSizer* grid, const wxString& editPrefix, wxStaticText** labels,
           wxTextCtrl** edits, wxButton** buttons) {
    const wxWindowID editsId = wxWindow::NewControlId();
    const wxWindowID labelsId = wxWindow::NewControlId();
    const wxWindowID buttonsId = wxWindow::NewControlId();
    const wxSizerFlags fill = wxSizerFlags(1).Expand().Border(wxALL, 5);
    for (int i = 0; i < kRowCount; ++i) {
        const wxString row = wxString::Format(wxS("%d"), i);
        labels[i] = new wxStaticText(parent, labelsId, TR("Paramètre :"), wxDefaultPosition, wxDefaultSize, 0,
                                     wxS("TxtPara") + row);
        edits[i] = new wxTextCtrl(parent, editsId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, editPrefix + row);
        buttons[i] = new wxButton(parent, buttonsId, TR("Bouton"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, row);
        buttons[i]->Hide();
        labels[i]->Hide();
        edits[i]->Hide();
        // The three Add calls fill one grid line from left to right, so their order sets the
        // columns and `grid` needs three of them.
        grid->Add(labels[i], wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));
        grid->Add(edits[i], fill);
        grid->Add(buttons[i], fill);
    }
    return {editsId, buttonsId};
}

// The callbacks are called only for rows below `shown`, so they need not handle an index beyond
// the parameters. Hidden rows keep their old label and text, and the caller has to lay the dialog
// out again afterwards.
void Show(const Controls& rows, int shown, const std::function<std::string(int)>& label,
          const std::function<std::string(int)>& caption) {
    // Each control is shown or hidden once: hiding a focused box, even to show it again at once,
    // leaves the dialog without the keyboard.
    for (int i = 0; i < kRowCount; ++i) {
        const bool used = i < shown;
        const wxString text = used ? ToWx(caption(i)) : wxString();
        if (used) {
            rows.buttons[i]->SetLabel(text);
            rows.labels[i]->SetLabel(ToWx(label(i)) + wxS(" :"));
        }
        rows.buttons[i]->Show(used && !text.empty());
        rows.labels[i]->Show(used);
        rows.edits[i]->Show(used);
    }
}

// Includes hidden rows, so that position i is always row i, as the indices given to ScopeIsLocal
// require.
std::vector<std::string> Texts(const Controls& rows) {
    std::vector<std::string> texts;
    for (int i = 0; i < kRowCount; ++i)
        texts.push_back(ToModel(rows.edits[i]->GetValue()));
    return texts;
}

// Hidden rows are left out, not replaced by an empty text, so a position in the result matches its
// row only when no earlier row is hidden.
std::vector<std::string> ShownTexts(const Controls& rows, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < std::clamp(count, 0, kRowCount); ++i)
        if (rows.edits[i]->IsShown())
            texts.push_back(ToModel(rows.edits[i]->GetValue()));
    return texts;
}

void EditRowOfButton(wxWindow* parent, Scene* scene, const Controls& rows, const wxCommandEvent& event,
                     bool conditionDialog) {
    auto* button = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!button)
        return;
    // The row is checked before it indexes the arrays, since a name such as "8" gives -1.
    const int row = RowOfName(button->GetName());
    if (row < 0)
        return;
    const std::string current = ToModel(rows.edits[row]->GetValue());
    std::string result;
    bool accepted = false;
    // The caption is read from the button at the time of the click, so the editor follows the
    // latest call to Show.
    switch (EditorFor(rows.buttons[row]->GetLabel(), conditionDialog)) {
    case ParamEditorKind::Object:
        accepted = LaunchObjectChooser(parent, scene, result);
        break;
    case ParamEditorKind::Expression:
        accepted = LaunchExpressionEditor(parent, current, result);
        break;
    case ParamEditorKind::Text:
        accepted = LaunchTextEditor(parent, current, result);
        break;
    case ParamEditorKind::MouseButton:
        accepted = LaunchMouseButtonChooser(parent, current, result);
        break;
    case ParamEditorKind::Key:
        accepted = LaunchValueChooser(parent, ValueList::Keys, current, result);
        break;
    case ParamEditorKind::Comparison:
        accepted = LaunchValueChooser(parent, ValueList::Comparisons, current, result);
        break;
    case ParamEditorKind::Modification:
        accepted = LaunchValueChooser(parent, ValueList::Modifications, current, result);
        break;
    case ParamEditorKind::Sound:
        accepted = LaunchAudioFileChooser(parent, AudioKind::Sound, current, result);
        break;
    case ParamEditorKind::Music:
        accepted = LaunchAudioFileChooser(parent, AudioKind::Music, current, result);
        break;
    case ParamEditorKind::None:
        break;
    }
    // SetValue sends the field's text event, unlike ChangeValue, so handlers bound to the edits'
    // shared identifier react as they do to typing. A cancelled editor leaves the field untouched.
    if (accepted)
        rows.edits[row]->SetValue(ToWx(result));
}

}  // namespace ParamRows
