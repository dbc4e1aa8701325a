#include "editor/choosers/ParamEditorLaunch.h"

#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/choosers/EditExpression.h"
#include "editor/choosers/EditTexte.h"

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
