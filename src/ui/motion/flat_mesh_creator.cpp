/*
 * Lays out a grid of shared vertices row by row from the top left, then joins them by index into
 * two triangles a quad.
 */
#include "ui/motion/flat_mesh_creator.h"

#include <cmath>

FlatMeshCreator::Mesh FlatMeshCreator::CreateMesh(const MeshParameters& params, Vector2& resolution) {
    // Rounding up keeps whole quads: a width of 5 with quads of 2 gives 3 across, spanning 6, so
    // the extra runs past the right edge. Quad sizes must not be zero.
    const int nx = static_cast<int>(std::ceil(params._meshSize.x / params._quadSize.x));
    const int ny = static_cast<int>(std::ceil(params._meshSize.y / params._quadSize.y));
    resolution = {static_cast<float>(nx), static_cast<float>(ny)};
    Mesh mesh;
    // With the default axes this order of operands gives (0, 0, -1).
    const Vector3 normal = glm::cross(params._yAxis, params._xAxis);
    const Vector3 first = params._xAxis * (-params._meshSize.x / 2) + params._yAxis * (params._meshSize.y / 2);
    for (int row = 0; row <= ny; ++row)
        for (int column = 0; column <= nx; ++column) {
            mesh.vertices.push_back(first + params._xAxis * (column * params._quadSize.x) -
                                    params._yAxis * (row * params._quadSize.y));
            mesh.normals.push_back(normal);
            mesh.colours.push_back(Color::White());
            mesh.uvs.push_back({column * params._quadSize.x / params._textureSize.x,
                                (ny - row) * params._quadSize.y / params._textureSize.y});
        }
    const std::uint32_t w = static_cast<std::uint32_t>(nx + 1);
    for (int row = 0; row < ny; ++row)
        for (int column = 0; column < nx; ++column) {
            const std::uint32_t a = static_cast<std::uint32_t>(row) * w + static_cast<std::uint32_t>(column);
            // With 3 quads across, w is 4, and the first quad becomes 0, 1, 4 and 1, 5, 4.
            for (std::uint32_t index : {a, a + 1, a + w, a + 1, a + w + 1, a + w}) mesh.indices.push_back(index);
        }
    return mesh;
}
