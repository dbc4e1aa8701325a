#include "editor/choosers/ParamEditorLaunch.h"

// FIXME: the editors of the "Expression", "Editer le texte" and "Choisir le bouton" rows are being
// written beside these choosers. When EditExpression, EditTexte and ChoixBouton are in this
// library, each function builds its editor on the stack with (parent, current), runs ShowModal
// and, when it returns 1, copies EditExpression::expression, EditTexte::text or
// ChoixBouton::mouseButton into `result` and returns true. Until then these rows' buttons open
// nothing and the row is typed by hand.

bool LaunchExpressionEditor(wxWindow*, const std::string&, std::string&) { return false; }
bool LaunchTextEditor(wxWindow*, const std::string&, std::string&) { return false; }
bool LaunchMouseButtonChooser(wxWindow*, const std::string&, std::string&) { return false; }
