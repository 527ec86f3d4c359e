#pragma once
// The six chart styles, numbered as the graph type picker and the shared GraphType count them.
// The type is fixed to int, so a GraphType outside the six stays as it was set.

namespace fvx {

enum class SeriesKind : int { Area = 1, Line = 2, HorizontalBar = 3, Point = 4, Bar = 5, FastLine = 6 };

}  // namespace fvx
