#pragma once

// Opens the editor of one parameter row as a modal dialog over `parent`. Each returns true and
// sets `result` when the editor ends with 1; any other ending leaves `result` alone.

#include <string>

class Scene;
class wxWindow;

// `scene` is not owned; it outlives the modal loop.
bool LaunchObjectChooser(wxWindow* parent, Scene* scene, std::string& result);
bool LaunchExpressionEditor(wxWindow* parent, const std::string& current, std::string& result);
bool LaunchTextEditor(wxWindow* parent, const std::string& current, std::string& result);
bool LaunchMouseButtonChooser(wxWindow* parent, const std::string& current, std::string& result);
