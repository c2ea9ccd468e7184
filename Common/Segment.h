#pragma once

#include "Common/Vector2.h"

// The point of the segment from a to b nearest to p. A segment whose ends
// coincide is that one point.
Vector2 closestPointOnSegment(Vector2 p, Vector2 a, Vector2 b);
