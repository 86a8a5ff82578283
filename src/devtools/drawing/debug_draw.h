#pragma once
// Wire shapes and filled shapes for developers to see geometry while the game runs: lines, axis crosses, plane
// grids, boxes, cylinders, stars, rectangles and circles through one selectable line function, and filled
// triangles, quads and ring sectors. Everything drawn in a frame shows for that frame only, over the game, in
// canvas units (x right, y up); nothing is drawn unless the developer tools are on.
//
//     DebugDraw::DrawCircle(centre, 120, 20, Color{1, 0, 0, 1});
//     DebugDraw::DrawLineFunc(DebugDraw::EDrawLineFunc::Gizmos);   // the next top-level call only
//     DebugDraw::DrawBox(centre, extents, colour);
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/graphics/material.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class SceneObject;

class DebugDraw {
public:
    QUIBBO_NESTED_ENUM(EDrawLineFunc, int, Null = 0, Debug = 1, Gizmos = 2)
    using DDrawLineFunc = void (*)(const Vector3& start, const Vector3& end, const Color& colour);
    using TransformPointFn = std::function<Vector3(const Vector3&)>;

    static constexpr float DefaultPlaneRes = 1.0f;
    static constexpr int _vertexBufferSize = 64;

    // What a frame drew, for the developer tools to show and then forget.
    struct Line {
        Vector3 start, end;
        Color colour;
    };
    struct Triangle {
        Vector3 a, b, c;
        Color colour;
    };
    struct Frame {
        std::vector<Line> lines;
        std::vector<Triangle> triangles;
    };
    static Frame& _pFrame();

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& colour);
    static void DrawTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static void DrawPlane(const Vector3& pos, const Vector3& normal, float size, const Color& colour,
                          std::optional<Vector3> fwdHint = std::nullopt, float res = DefaultPlaneRes);
    static void DrawPlane(const Vector3& pos, const Vector3& normal, float distance, float size, const Color& colour,
                          std::optional<Vector3> fwdHint = std::nullopt, float res = DefaultPlaneRes);
    static void DrawPlane4(const Vector3& pos, const Vector4& plane, float size, const Color& colour,
                           std::optional<Vector3> fwdHint = std::nullopt, float res = DefaultPlaneRes);
    static void DrawBox(const Vector3& centre, const Vector3& extents, const Color& colour,
                        const SceneObject* tm = nullptr);
    static void DrawCylinder(const Vector3& centre, float radius, float height, float arcLength, const Color& colour,
                             const TransformPointFn& transformPointFn = {});
    static void DrawStar(const Vector3& pos, float innerRadius, float outerRadius, const Color& colour,
                         const SceneObject* tm = nullptr);
    static void DrawRectangleXZ(const Vector3& centre, float width, float height, const Color& colour,
                                const TransformPointFn& transformPointFn = {});
    static void DrawCircle(const Vector3& centre, float radius, float arcLength, const Color& colour,
                           const TransformPointFn& transformPointFn = {});
    static void DrawCircleXZ(const Vector3& centre, float radius, float arcLength, const Color& colour,
                             const TransformPointFn& transformPointFn = {});
    static void DrawTriImmediate(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Color& faceColour,
                                 const Color& edgeColour, const TransformPointFn& transformPointFn = {});
    static void DrawQuadImmediate(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3,
                                  const Color& faceColour, const Color& edgeColour,
                                  const TransformPointFn& transformPointFn = {});
    // Angles in radians.
    static void DrawCircleSectorImmediate(const Vector3& position, const Quaternion& rotation, float innerRadius,
                                          float outerRadius, float startAngle, float endAngle, float maxEdgeLength,
                                          const Color& fillColour, const Color& edgeColour,
                                          const TransformPointFn& transformPointFn = {});

    // The line function of the next top-level drawing call only.
    static void DrawLineFunc(EDrawLineFunc value) { _setOverrideDrawLineFunc(value); }
    static void _setOverrideDrawLineFunc(EDrawLineFunc value);
    static DDrawLineFunc _drawLineFunc();
    // The immediate shapes' material, made from the "DebugDrawShader" on first need; false, and nothing is drawn,
    // while the developer tools are off or without the shader.
    static bool CheckMaterial();

    static void DrawLine_Debug(const Vector3& start, const Vector3& end, const Color& colour);
    static void DrawLine_Gizmos(const Vector3& start, const Vector3& end, const Color& colour);
    // The segments of a round shape: the circumference over the arc length, at least 4.
    static int SegmentCount(float radius, float arcLength);

private:
    struct State {
        std::array<DDrawLineFunc, 3> _drawLineFuncs{nullptr, &DrawLine_Debug, &DrawLine_Gizmos};
        EDrawLineFunc _defaultDrawLineFunc = EDrawLineFunc::Debug;
        EDrawLineFunc _overrideDrawLineFunc = EDrawLineFunc::Null;
        int _drawLineOverrideLock = 0;
        std::array<Vector3, _vertexBufferSize> _vertexBuffer{};
        Color gizmoColour{1, 1, 1, 1};
        Frame frame;
        const Shader* _shader = nullptr;
        std::optional<Material> _material;
    };
    // Sets the material's colour to a shape's and answers the colour the material draws it in.
    static Color Shade(const Color& colour);
    static State& S();
    static void _OnBegin() { ++S()._drawLineOverrideLock; }
    static void _OnEnd();
    struct Scope {
        Scope() { _OnBegin(); }
        ~Scope() { _OnEnd(); }
    };
    static void Corners(const Vector3& centre, const Vector3& halfSize, const SceneObject* tm);
};
