#pragma once

#include <initializer_list>

class wxImageList;

// A 16 x 16 image list of the main frame's pictures under res/ (a missing one gets a placeholder,
// so indices never shift). The caller hands it to the control that owns it.
wxImageList* FrameImageList(std::initializer_list<const char*> files);
