#include "editor/choosers/ParamEditorLaunch.h"

#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/EditExpression.h"
#include "editor/choosers/EditTexte.h"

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
