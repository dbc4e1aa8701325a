#include "editor/choosers/ParamEditorLaunch.h"

// FIXME: stands in for ParamEditorLaunchOthers.cpp until ChoixBouton, EditTexte and EditExpression
// are in this library; the build then lists that file instead of this one and this one goes.
// Until then these rows' buttons open nothing and the row is typed by hand.

bool LaunchExpressionEditor(wxWindow*, const std::string&, std::string&) { return false; }
bool LaunchTextEditor(wxWindow*, const std::string&, std::string&) { return false; }
bool LaunchMouseButtonChooser(wxWindow*, const std::string&, std::string&) { return false; }
