#pragma once
// The painters that render a gradient description on a canvas as parallel
// bands, concentric ellipses or concentric rectangles, each shape filled with
// one colour (see ColorSegments.h for how the colour moves). They use only
// the canvas's brush colour, FillRect and, for ellipses, the pen and Ellipse;
// they leave the brush at the last shape's colour and restore nothing.
//
// A rectangle whose Right or Bottom is 0 draws nothing at all. Rectangles
// not at the origin are painted as the same gradient moved there.
//
// Settings outside the limits of a description are painted as the nearest
// value within them: ColorCount below 1 as 1 and above 4 as 4, LineSize below
// 1 as 1, and a band length S below 1 pixel as 1. So a painter always
// finishes and never reads past the five stops.

#include "ColorSegments.h"
#include "GradientDescription.h"

#include <graphics/Canvas.h>

// Renders `gradient` into `rect` with the painter of its GradientStyle; reads
// the description once, at entry.
void DrawGradient(TCanvas& canvas, TRect rect, const TGradient& gradient);

// Bands s = lineSize wide, each filled with FillRect: horizontal strips
// (0, p, W, p + s) for p = 0, s, 2s, ... while p <= H, with S = H div n;
// vertical strips (p, 0, p + s, H) while p <= W, with S = W div n. The last
// band reaches past the far edge.
void DrawLineGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                      TDirection direction, int lineSize);

// Sets the pen to width 0 and psClear, then fills ellipses inscribed in
// (o, o, W - o, H - o) for o = 0, s, 2s, ... while o < W div 2 and
// o < H div 2, with S = (H div n) div 2. The corners keep what the canvas held.
void DrawEllipseGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                         int lineSize);

// As DrawEllipseGradient, with rectangles filled by FillRect and no pen.
void DrawRectGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                      int lineSize);
