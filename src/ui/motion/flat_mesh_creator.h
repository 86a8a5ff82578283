#pragma once
// A flat grid of quads, for surfaces drawn with a repeating picture.
#include "platform/base/math.h"

#include <cstdint>
#include <vector>

namespace FlatMeshCreator {

struct MeshParameters {
    Vector2 _meshSize{1, 1};
    Vector2 _quadSize{1, 1};
    Vector2 _textureSize{1, 1};
    Vector3 _xAxis{1, 0, 0};
    Vector3 _yAxis{0, 1, 0};
};

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colours;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

// Rows of quads from the top down, each from the left; `resolution` is the number of quads across and down.
Mesh CreateMesh(const MeshParameters& params, Vector2& resolution);

}  // namespace FlatMeshCreator
