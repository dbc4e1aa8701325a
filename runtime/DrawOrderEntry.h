#pragma once

// One live object in a frame's drawing order: sorted by ascending plane, drawn in that order.
struct DrawOrderEntry {
    int objectIndex = 0;
    int plane = 0;
};
