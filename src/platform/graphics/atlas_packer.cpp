/*
 * Keeps the page's outline as segments, each giving the first free row under a run of columns, and
 * puts a new rectangle where it starts at the smallest y. Each successful Place rewrites the
 * outline, so results depend on the order of calls; a refused one changes nothing.
 */
#include "platform/graphics/atlas_packer.h"

#include <algorithm>
#include <limits>

// The segments run from left to right without gaps and cover the whole width; Place relies on this
// and keeps it so.
AtlasPacker::AtlasPacker(int size) : _size(size), _skyline{{0, 0, size}} {}

std::optional<AtlasSpot> AtlasPacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > _size || height > _size) return std::nullopt;

    // Try each segment as the left edge; the rectangle rests on the highest segment it spans.
    size_t best = _skyline.size();
    int bestY = std::numeric_limits<int>::max();
    int bestWaste = std::numeric_limits<int>::max();
    for (size_t i = 0; i < _skyline.size(); ++i) {
        int x = _skyline[i].x;
        // Later segments start further right and fail too; stopping here also keeps the j loops
        // inside the skyline.
        if (x + width > _size) break;
        int y = 0;
        int covered = 0;
        int waste = 0;
        for (size_t j = i; covered < width; ++j) {
            y = std::max(y, _skyline[j].y);
            covered = _skyline[j].x + _skyline[j].width - x;
        }
        if (y + height > _size) continue;
        covered = 0;
        for (size_t j = i; covered < width; ++j) {
            int right = std::min(_skyline[j].x + _skyline[j].width, x + width);
            // Counts the free pixels shut in: over segments at rows 10 and 0, each 10 wide, a 20
            // wide rectangle rests at 10 and wastes 100.
            waste += (right - std::max(_skyline[j].x, x)) * (y - _skyline[j].y);
            covered = right - x;
        }
        if (y < bestY || (y == bestY && waste < bestWaste)) {
            best = i;
            bestY = y;
            bestWaste = waste;
        }
    }
    if (best == _skyline.size()) return std::nullopt;

    AtlasSpot spot{_skyline[best].x, bestY};
    _usedRows = std::max(_usedRows, bestY + height);
    // Replace the spanned segments by the new top, keeping what sticks out on the right.
    Segment top{spot.x, bestY + height, width};
    size_t end = best;
    while (end < _skyline.size() && _skyline[end].x + _skyline[end].width <= spot.x + width) ++end;
    std::vector<Segment> tail;
    if (end < _skyline.size()) {
        Segment rest = _skyline[end];
        // A 20 wide rectangle at x 10 over a segment from 10 to 100 cuts 20 and leaves 30 to 100.
        int cut = spot.x + width - rest.x;
        if (cut > 0) {
            rest.x += cut;
            rest.width -= cut;
        }
        tail.push_back(rest);
        ++end;
    }
    _skyline.erase(_skyline.begin() + static_cast<long>(best), _skyline.begin() + static_cast<long>(end));
    _skyline.insert(_skyline.begin() + static_cast<long>(best), top);
    _skyline.insert(_skyline.begin() + static_cast<long>(best) + 1, tail.begin(), tail.end());

    // Merge neighbours of equal height so the skyline stays short.
    for (size_t i = 0; i + 1 < _skyline.size();) {
        if (_skyline[i].y == _skyline[i + 1].y) {
            // i stays put, as the widened segment may match its next neighbour too.
            _skyline[i].width += _skyline[i + 1].width;
            _skyline.erase(_skyline.begin() + static_cast<long>(i) + 1);
        } else {
            ++i;
        }
    }
    return spot;
}
