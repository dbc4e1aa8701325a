#pragma once

#include <string>

enum class IconFamily { Actions, Conditions };

// One row of an icon table: the stem of its picture files and its code (null for row 0, the
// picture of the list dialogs' placeholder row). A row's number is its picture's index in the
// image lists the tables fill.
struct EventIconRow {
    const char* stem;
    const char* code;
};

// The code-to-icon tables of actions ("res/actions/") and conditions ("res/conditions/").
class EventIconTable {
public:
    static int RowCount(IconFamily family);
    static const EventIconRow& Row(IconFamily family, int index);

    // Index of the code's row, or -1 (codes compare exactly, case included).
    static int IndexOf(IconFamily family, const std::string& code);
    // "res/actions/<stem>.png" when `small`, else "res/actions/<stem>24.png"; "" for an unknown code.
    static std::string PathOf(IconFamily family, const std::string& code, bool small);
    // The same for a stem.
    static std::string StemPath(IconFamily family, const std::string& stem, bool small);
};
