#include "tty/CellLayout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

// Each axis is a set of constraints "b >= a + w" over the items' edges, solved by longest
// paths from the client area's origin: every edge lands on the least cell the rules allow.

namespace {

struct Edge {
  int from, to, weight;
};

// The design on one axis: where an item starts and how far it reaches, in pixels.
struct Span {
  int start, end;
};

Span SpanX(const LayoutItem& item) {
  return {item.x, item.x + std::max(item.width, 0)};
}

Span SpanY(const LayoutItem& item) {
  return {item.y, item.y + std::max(item.height, 0)};
}

// A design's pixels at a scale of step / kSteps, in cells (in 64 bits: a design may be huge).
constexpr int kSteps = 8;
int Scaled(int pixels, int step, int cellPixels) {
  const long long scaled = static_cast<long long>(pixels) * step;
  const long long cell = static_cast<long long>(cellPixels) * kSteps;
  const long long cells = scaled >= 0 ? scaled / cell : -((-scaled + cell - 1) / cell);
  return static_cast<int>(cells);
}

int Overlap(Span a, Span b) {
  return std::min(a.end, b.end) - std::max(a.start, b.start);
}

bool HoldsCentre(const LayoutItem& outer, const LayoutItem& inner) {
  const int cx = inner.x + inner.width / 2, cy = inner.y + inner.height / 2;
  return cx >= outer.x && cx < outer.x + outer.width && cy >= outer.y &&
         cy < outer.y + outer.height;
}

// Variable 0 is the origin; item i has 2i+1 (its first cell) and 2i+2 (past its last).
int First(int item) {
  return 2 * item + 1;
}
int Past(int item) {
  return 2 * item + 2;
}

// Longest paths from the origin (every value at least 0); nothing when the constraints
// contradict one another.
std::optional<std::vector<int>> LongestPaths(int count, const std::vector<Edge>& edges) {
  std::vector<int> value(static_cast<std::size_t>(count), 0);
  for (int round = 0; round <= count; ++round) {
    bool changed = false;
    for (const Edge& edge : edges) {
      const int reach = value[static_cast<std::size_t>(edge.from)] + edge.weight;
      if (reach > value[static_cast<std::size_t>(edge.to)]) {
        value[static_cast<std::size_t>(edge.to)] = reach;
        changed = true;
      }
    }
    if (!changed) return value;
  }
  return std::nullopt;
}

struct AxisRules {
  // The rules that hold at every scale, and the design's places, scaled in when there is room.
  std::vector<Edge> rules;
  std::vector<Edge> aligned;
  int cellPixels;
  Span (*span)(const LayoutItem&);
};

// The smallest scale of the design (1 down to 0) whose layout fits the room; the values and
// the client area's extent.
std::pair<std::vector<int>, int> SolveAxis(const std::vector<LayoutItem>& items,
                                           const AxisRules& axis, int clientExtent, int room) {
  const int count = 2 * static_cast<int>(items.size()) + 1;
  std::vector<int> best;
  int bestExtent = 0;
  for (int step = kSteps; step >= 0; --step) {
    std::vector<Edge> edges = axis.rules;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Span span = axis.span(items[i]);
      const int item = static_cast<int>(i);
      edges.push_back({0, First(item), Scaled(span.start, step, axis.cellPixels)});
      edges.push_back({0, Past(item), Scaled(span.end, step, axis.cellPixels)});
    }
    std::optional<std::vector<int>> values;
    std::vector<Edge> withRows = edges;
    withRows.insert(withRows.end(), axis.aligned.begin(), axis.aligned.end());
    values = LongestPaths(count, withRows);
    // Rows kept together can contradict an odd design; the rest of the rules come first.
    if (!values) values = LongestPaths(count, edges);
    if (!values) values = std::vector<int>(static_cast<std::size_t>(count), 0);
    int extent = Scaled(clientExtent, step, axis.cellPixels);
    for (std::size_t i = 0; i < items.size(); ++i)
      extent = std::max(extent, (*values)[static_cast<std::size_t>(Past(static_cast<int>(i)))]);
    best = std::move(*values);
    bestExtent = extent;
    if (extent <= room) break;
  }
  return {best, bestExtent};
}

} // namespace

CellLayout Compact(const std::vector<LayoutItem>& items, int clientWidth, int clientHeight,
                   int roomCols, int roomRows) {
  const int n = static_cast<int>(items.size());
  auto at = [&](int i) -> const LayoutItem& { return items[static_cast<std::size_t>(i)]; };

  // Where each item lies: in its parent, or in a container of the same parent drawn before it
  // that its design lies over (and on down that container's children).
  std::vector<int> holder(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    int inside = at(i).parent;
    for (bool deeper = true; deeper;) {
      deeper = false;
      for (int j = 0; j < i; ++j)
        if (at(j).parent == inside && at(j).container && HoldsCentre(at(j), at(i)) &&
            !(inside >= 0 && at(inside).alternatives)) {
          inside = j;
          deeper = true;
          break;
        }
    }
    holder[static_cast<std::size_t>(i)] = inside;
  }
  auto holderOf = [&](int i) { return holder[static_cast<std::size_t>(i)]; };

  AxisRules x{{}, {}, kCellWidth, SpanX}, y{{}, {}, kCellHeight, SpanY};
  for (int i = 0; i < n; ++i) {
    const LayoutItem& item = at(i);
    x.rules.push_back({First(i), Past(i), std::max(item.minCols, 1)});
    y.rules.push_back({First(i), Past(i), std::max(item.minRows, 1)});
    if (const int h = holderOf(i); h >= 0) {
      const CellInsets& frame = at(h).frame;
      x.rules.push_back({First(h), First(i), frame.left});
      x.rules.push_back({Past(i), Past(h), frame.right});
      y.rules.push_back({First(h), First(i), frame.top});
      y.rules.push_back({Past(i), Past(h), frame.bottom});
    }
  }
  // Items in one place keep apart along the axis they are apart in the design (where they
  // are apart in both, the one with more cells between them; where they overlap, the one they
  // overlap less in).
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      if (holderOf(i) != holderOf(j)) continue;
      const int parent = at(i).parent;
      if (parent >= 0 && parent == at(j).parent && at(parent).alternatives) continue;
      const int overlapX = Overlap(SpanX(at(i)), SpanX(at(j)));
      const int overlapY = Overlap(SpanY(at(i)), SpanY(at(j)));
      bool alongX;
      if (overlapY > 0 && overlapX <= 0)
        alongX = true;
      else if (overlapX > 0 && overlapY <= 0)
        alongX = false;
      else if (overlapX > 0)
        alongX = overlapX * kCellHeight < overlapY * kCellWidth;
      else
        alongX = -overlapX * kCellHeight >= -overlapY * kCellWidth;
      AxisRules& axis = alongX ? x : y;
      const Span a = axis.span(at(i)), b = axis.span(at(j));
      const bool iFirst = a.start + a.end <= b.start + b.end;
      const int first = iFirst ? i : j, second = iFirst ? j : i;
      // A blank column between items the design keeps apart; rows are too dear for that.
      const int gap = alongX && overlapX <= -kCellWidth / 2 ? 1 : 0;
      axis.rules.push_back({Past(first), First(second), gap});
      if (alongX && std::abs(at(i).y - at(j).y) < kCellHeight / 2) {
        y.aligned.push_back({First(i), First(j), 0});
        y.aligned.push_back({First(j), First(i), 0});
      }
    }

  const auto [xs, cols] = SolveAxis(items, x, clientWidth, roomCols);
  const auto [ys, rows] = SolveAxis(items, y, clientHeight, roomRows);
  CellLayout layout{cols, rows, {}};
  for (int i = 0; i < n; ++i) {
    auto value = [](const std::vector<int>& v, int k) { return v[static_cast<std::size_t>(k)]; };
    layout.cells.push_back({value(xs, First(i)), value(ys, First(i)),
                            value(xs, Past(i)) - value(xs, First(i)),
                            value(ys, Past(i)) - value(ys, First(i))});
  }
  return layout;
}
