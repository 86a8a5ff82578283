#pragma once
// Places rectangles on one square page, lowest first (a skyline). Knows nothing of textures: the atlas
// asks it where a picture or a glyph goes and then copies the pixels there.
#include <optional>
#include <vector>

struct AtlasSpot {
    int x = 0;
    int y = 0;
};

class AtlasPacker {
public:
    explicit AtlasPacker(int size);

    int Size() const { return _size; }

    // Where a width x height rectangle fits, or none when the page is too full for it.
    std::optional<AtlasSpot> Place(int width, int height);
    // How many rows from the top the rectangles placed so far reach.
    int UsedRows() const { return _usedRows; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    int _size;
    int _usedRows = 0;
    std::vector<Segment> _skyline;
};
