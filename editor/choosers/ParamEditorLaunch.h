#pragma once

// Opens the editor of one parameter row as a modal dialog over `parent`. Each returns true and
// sets `result` when the editor ends with 1 (the file chooser: when a file is chosen); any other
// ending leaves `result` alone.

#include <string>

class Scene;
class wxWindow;

// The lists the value chooser offers.
enum class ValueList { Keys, Comparisons, Modifications };
// The file a sound or music parameter names.
enum class AudioKind { Sound, Music };

// `scene` is not owned; it outlives the modal loop.
bool LaunchObjectChooser(wxWindow* parent, Scene* scene, std::string& result);
bool LaunchExpressionEditor(wxWindow* parent, const std::string& current, std::string& result);
bool LaunchTextEditor(wxWindow* parent, const std::string& current, std::string& result);
bool LaunchMouseButtonChooser(wxWindow* parent, const std::string& current, std::string& result);
bool LaunchValueChooser(wxWindow* parent, ValueList list, const std::string& current, std::string& result);
// The path as the file chooser gives it, as the image bank keeps a picture's. The chooser opens in
// the folder of `current` when that names a file.
bool LaunchAudioFileChooser(wxWindow* parent, AudioKind kind, const std::string& current, std::string& result);
