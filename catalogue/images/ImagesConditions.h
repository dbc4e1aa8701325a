#pragma once

#include <string>

class wxImageList;

// The icons of condition codes: their index in a 16-pixel image list and their picture paths.
// A short-lived object of its caller.
class ImagesConditions {
public:
    ImagesConditions();
    // Ignores the given list: makes a new empty 16 x 16 list in `imageList`, which the caller
    // takes after LoadImageList and then owns.
    explicit ImagesConditions(wxImageList* previous);
    virtual ~ImagesConditions();
    ImagesConditions(const ImagesConditions&) = delete;
    ImagesConditions& operator=(const ImagesConditions&) = delete;

    // Appends one picture per table row to `imageList`; logs an error when there is no list.
    void LoadImageList();
    // Row of the code, which is its picture's index in the list; -1 for an unknown code.
    int GetIconIndex(std::string code) const;
    // "res/conditions/<stem>.png" when `small`, else the 24-pixel "<stem>24.png"; "" when unknown.
    std::string GetIconPath(std::string code, bool small) const;

    wxImageList* imageList;   // not owned, never deleted here; the caller takes it
};
