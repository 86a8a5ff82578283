// The filled ring sector: vertices on the inner and outer arcs, no more than the shared buffer holds, joined by a
// strip of triangles.
#include "devtools/drawing/debug_draw.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cmath>

// Gives each arc its own vertex count, scales both down if they don't fit together, places the
// points in the shared buffer and then builds faces and edges from it. Like the other immediate
// shapes it bypasses DrawLine. Corners left there by a box or star are overwritten.
void DebugDraw::DrawCircleSectorImmediate(const Vector3& position, const Quaternion& rotation, float innerRadius,
                                          float outerRadius, float startAngle, float endAngle, float maxEdgeLength,
                                          const Color& fillColour, const Color& edgeColour,
                                          const TransformPointFn& transformPointFn) {
    if (!CheckMaterial()) return;
    const float span = endAngle - startAngle;
    if (!std::isfinite(span) || !std::isfinite(innerRadius) || !std::isfinite(outerRadius)) return;
    // An edge length of 0 (or less) asks for endless vertices: the buffer's worth stands in for them.
    auto count = [&](float radius) {
        // The extra 1 is there because n edges need n + 1 vertices. A quarter turn at radius 100
        // with edge length 20 gives 157 / 20, rounded up to 8 edges, so 9 vertices; radius 50
        // gives 5.
        const double wanted = maxEdgeLength > 0 && std::isfinite(maxEdgeLength)
                                  ? std::ceil(double(std::abs(span)) * double(std::abs(radius)) / maxEdgeLength) + 1
                                  : double(_vertexBufferSize);
        return int(std::clamp(wanted, 1.0, double(_vertexBufferSize)));
    };
    int ni = count(innerRadius), no = count(outerRadius);
    float v = float(ni) / float(no);
    if (ni + no > _vertexBufferSize) {
        // Shrinks both counts at about the same ratio. 40 inner and 60 outer become 38 outer, then
        // 25 inner, 63 in all.
        no = int(std::floor(float(_vertexBufferSize) / (v + 1)));
        ni = std::max(1, int(std::floor(v * float(no))));
        if (ni + no > _vertexBufferSize)
            Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Vertex buffer still too small after attempted fix");
        // Keeps at least one outer vertex, since the code below divides by no and reads outer(no -
        // 1).
        no = std::max(1, std::min(no, _vertexBufferSize - ni));
        ni = std::min(ni, _vertexBufferSize - no);
    }
    auto& buffer = S()._vertexBuffer;
    // One vertex on an arc stands at the start angle: a span or radius of 0 divides nothing by zero.
    auto place = [&](int index, int countOnArc, float radius) {
        // Dividing by one less than the count puts the last vertex exactly at the end of the span,
        // which may be negative and run backwards.
        const float angle = countOnArc > 1 ? startAngle + float(index) * span / float(countOnArc - 1) : startAngle;
        const Vector3 point = position + rotation * Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        return transformPointFn ? transformPointFn(point) : point;
    };
    for (int i = 0; i < ni; ++i) buffer[size_t(i)] = place(i, ni, innerRadius);
    for (int j = 0; j < no; ++j) buffer[size_t(ni + j)] = place(j, no, outerRadius);
    auto inner = [&](int i) { return buffer[size_t(i)]; };
    auto outer = [&](int j) { return buffer[size_t(ni + j)]; };
    Frame& frame = S().frame;
    if (fillColour.a > 0) {
        const Color fill = Shade(fillColour);
        // Taken again because the counts may have been reduced since.
        v = float(ni) / float(no);
        int p = 0;
        for (int j = 0; j <= no - 2; ++j) {
            // Picks the inner vertex to pair with outer vertex j. With 5 inner and 9 outer, j from
            // 0 to 7 gives 0, 1, 2, 2, 3, 3, 4, 4.
            int g = int(std::ceil(v * float(j)));
            // Rounding up can step past the last inner vertex. With 1 inner and 9 outer, j = 1
            // gives 1, and rounding down brings it back to 0, so the triangles fan out from that
            // vertex.
            if (g >= ni) g = int(std::floor(v * float(j)));
            if (g >= ni) {
                Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Inner vertex overflow for outer vertex {}", j);
                break;
            }
            // Needed only when the inner side moved on; otherwise the triangle would have no area.
            if (g != p) frame.triangles.push_back({outer(j), inner(p), inner(g), fill});
            frame.triangles.push_back({outer(j), inner(g), outer(j + 1), fill});
            p = g;
        }
    }
    if (edgeColour.a > 0) {
        const Color edge = Shade(edgeColour);
        for (int i = 0; i + 1 < ni; ++i) frame.lines.push_back({inner(i), inner(i + 1), edge});
        for (int j = 0; j + 1 < no; ++j) frame.lines.push_back({outer(j), outer(j + 1), edge});
        // The two straight sides join the arcs at the start and end angles.
        frame.lines.push_back({inner(0), outer(0), edge});
        frame.lines.push_back({inner(ni - 1), outer(no - 1), edge});
    }
}
