#pragma once

#include <string_view>

// One parameter of a built-in catalogue row: the caption of its choose button ("" = no button)
// and its label.
struct BuiltinParam {
    const char* caption = "";
    const char* label = "";
};

// One code of the catalogue's built-in texts, used when "reference.dat" has no answer.
struct BuiltinEntry {
    const char* code = "";
    int count = 0;                 // parameters 0 to count - 1 are listed in `params`
    BuiltinParam params[5] = {};
    bool captionForEvery = false;  // the caption of parameter 0 answers for every index
    bool labelForEvery = false;    // the label of parameter 0 answers for every index
    const char* description = nullptr;
    const char* displayName = nullptr;   // null: no built-in name
    // Sentence with {k} for the text of parameter k, inserted unchanged; null: no built-in sentence.
    const char* sentence = nullptr;
    // When set, `sentence` is used only when parameter `operatorParam` is exactly "=", and
    // `otherSentence` otherwise.
    int operatorParam = -1;
    const char* otherSentence = nullptr;
};

// The built-in row of a code, or null.
const BuiltinEntry* FindBuiltinAction(std::string_view code);
const BuiltinEntry* FindBuiltinCondition(std::string_view code);

// The rows in table order (tests walk them).
int BuiltinActionCount();
const BuiltinEntry& BuiltinActionAt(int index);
int BuiltinConditionCount();
const BuiltinEntry& BuiltinConditionAt(int index);
