// The child's drawing choices kept from one visit to the next, stored in
// "drawing.txt" beside the colouring state: the tool, the brush size and
// the grown-ups' "stay inside". A missing or unreadable file means the
// defaults: fill, medium, on.
#pragma once

namespace Puddlefern::Coloring {

class DrawingChoices {
public:
    template <class V>
    void Fields(V& v) {
        v("Tool", Tool);
        v("BrushSize", BrushSize);
        v("StayInside", StayInside);
    }

    int Tool = 0;       // ColoringTool: fill, brush, eraser
    int BrushSize = 1;  // BrushSize: small, medium, large
    bool StayInside = true;
};

}  // namespace Puddlefern::Coloring
