#pragma once

#include "catalogue/EventIconTable.h"

class wxImageList;

// Appends the 16-pixel picture of every row of an icon table to an image list, in row order. A
// picture that cannot be loaded is replaced by a transparent one of the list's size (and reported
// once), so the row numbers stay the picture indices.
void AppendEventIcons(wxImageList& list, IconFamily family);
