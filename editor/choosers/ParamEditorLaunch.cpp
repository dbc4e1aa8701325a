/*
 * Runs each parameter editor as a modal dialog and turns its ending into a yes or no for the
 * caller. The dialogs live on the stack, so the chosen value is copied out of the dialog's member
 * into `result` before the function returns and the dialog is destroyed. The value chooser serves
 * three lists through one function, and the audio chooser goes through the shared dialog service
 * instead of a dialog class.
 */
#include "editor/choosers/ParamEditorLaunch.h"

#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/choosers/EditExpression.h"
#include "editor/choosers/EditTexte.h"
#include "editor/choosers/ParamValueChoices.h"
#include "editor/common/DialogService.h"
#include "textconv/TextConvert.h"

#include <wx/filename.h>

#include <utility>
#include <vector>

namespace {

// The formats the game's audio reads: Ogg Vorbis, WAV and FLAC. The toolkit's filter tells case
// apart, and files named on other systems often end in capitals.
const char* const kAudioWildcard =
    "Sons supportés (ogg, wav, flac)|*.ogg;*.wav;*.flac;*.OGG;*.WAV;*.FLAC|Tous les fichiers|*";

}  // namespace

// Compares with 1 instead of testing for non-zero, because closing a dialog by Escape ends it with
// wxID_CANCEL, which is not zero either.
bool LaunchObjectChooser(wxWindow* parent, Scene* scene, std::string& result) {
    ChoixObjet chooser(parent, scene);
    if (chooser.ShowModal() != 1)
        return false;
    result = chooser.objectChosen;
    return true;
}

bool LaunchExpressionEditor(wxWindow* parent, const std::string& current, std::string& result) {
    EditExpression editor(parent, current);
    if (editor.ShowModal() != 1)
        return false;
    result = editor.expression;
    return true;
}

bool LaunchTextEditor(wxWindow* parent, const std::string& current, std::string& result) {
    EditTexte editor(parent, current);
    if (editor.ShowModal() != 1)
        return false;
    result = editor.text;
    return true;
}

bool LaunchMouseButtonChooser(wxWindow* parent, const std::string& current, std::string& result) {
    ChoixBouton chooser(parent, current);
    if (chooser.ShowModal() != 1)
        return false;
    result = chooser.mouseButton;
    return true;
}

bool LaunchValueChooser(wxWindow* parent, ValueList list, const std::string& current, std::string& result) {
    const char* title = "";
    const char* prompt = "";
    std::vector<ValueChoice> choices;
    // A new ValueList entry needs its own case here; without one the chooser would be given no
    // choices.
    switch (list) {
    case ValueList::Keys:
        title = "Choisir une touche";
        prompt = "Choisissez la touche du clavier à tester :";
        choices = ParamValueChoices::Keys();
        break;
    case ValueList::Comparisons:
        title = "Choisir le type de comparaison";
        prompt = "Choisissez le signe de la comparaison :";
        choices = ParamValueChoices::Comparisons();
        break;
    case ValueList::Modifications:
        title = "Choisir le signe de la modification";
        prompt = "Choisissez comment la valeur modifie l'ancienne :";
        choices = ParamValueChoices::Modifications();
        break;
    }
    // `choices` is moved into the chooser and must not be read after this line.
    ChoixValeur chooser(parent, TR(title), TR(prompt), std::move(choices), current);
    if (chooser.ShowModal() != 1)
        return false;
    result = chooser.value;
    return true;
}

bool LaunchAudioFileChooser(wxWindow* parent, AudioKind kind, const std::string& current, std::string& result) {
    FileDialogRequest request;
    request.message = kind == AudioKind::Sound ? TR("Choisissez le fichier du son") : TR("Choisissez le fichier de la musique");
    request.wildcard = TR(kAudioWildcard);
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    // Only an absolute path to an existing file presets the folder and name. A relative one would
    // be looked up from the working directory, which may hold an unrelated file of the same name,
    // so the request then keeps its defaults.
    const wxFileName currentFile(ToWx(current));
    if (currentFile.IsAbsolute() && currentFile.FileExists()) {
        request.defaultDir = currentFile.GetPath();
        request.defaultFile = currentFile.GetFullName();
    }
    // A separate variable receives the choice, so `result` stays as it was when the user cancels.
    wxString path;
    if (!Dialogs().ChooseFile(parent, request, path))
        return false;
    result = ToModel(path);
    return true;
}
