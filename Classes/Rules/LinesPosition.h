#pragma once

// Where the art of a payline is centred on screen. The rules know nothing of the
// engine, so the caller passes the visible size in points.

struct LinePoint {
    float x;
    float y;
};

class LinesPosition {
public:
    // With four rows (g_nRowCount) every line sits at the screen centre; with three
    // the x is the centre and the y the line's own height. Line numbers outside
    // 1 to 30 are placed at the centre.
    static LinePoint getLinePosition(int line, float visibleWidth, float visibleHeight);
};
