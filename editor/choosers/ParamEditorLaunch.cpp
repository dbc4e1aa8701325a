#include "editor/choosers/ParamEditorLaunch.h"

#include "editor/choosers/ChoixObjet.h"

bool LaunchObjectChooser(wxWindow* parent, Scene* scene, std::string& result) {
    ChoixObjet chooser(parent, scene);
    if (chooser.ShowModal() != 1)
        return false;
    result = chooser.objectChosen;
    return true;
}
