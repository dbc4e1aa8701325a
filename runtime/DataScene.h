#pragma once

#include "model/ErrorReport.h"

// The per-frame data of a running scene, and its error report.
class DataScene {
public:
    DataScene() = default;
    DataScene(const DataScene&) = default;
    DataScene& operator=(const DataScene&) = default;
    virtual ~DataScene() = default;

    int mouseX = 0;        // window pixels at the start of the frame
    int mouseY = 0;
    int viewLeft = 0;      // scene units, truncated toward zero
    int viewTop = 0;
    float frameTime = 0;   // seconds; never negative
    int backgroundRed = 125;
    int backgroundGreen = 125;
    int backgroundBlue = 125;
    ErrorReport errorReport;
};
