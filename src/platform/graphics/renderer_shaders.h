#pragma once
// The one shader pair of the sprite batch. Every effect, and the atlas page among the draw call's eight, is chosen
// per vertex, so that changing effect or page never breaks a batch.

inline constexpr const char* kSpriteVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aRegion;
layout(location = 6) in vec4 aClip;
layout(location = 7) in vec2 aClipSoftness;
layout(location = 8) in vec3 aEffect;
layout(location = 9) in uvec4 aFlags;
uniform vec2 uScale;
out vec2 vPosition;
out vec2 vUv;
out vec2 vLocal;
out vec4 vTint;
out vec4 vOutlineColor;
flat out vec4 vRegion;
flat out vec4 vClip;
flat out vec2 vClipSoftness;
flat out vec3 vEffect;
flat out uvec4 vFlags;
void main() {
    gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
    vPosition = aPosition;
    vUv = aUv;
    vLocal = aLocal;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vOutlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
    vRegion = aRegion;
    vClip = aClip;
    vClipSoftness = aClipSoftness;
    vEffect = aEffect;
    vFlags = aFlags;
}
)";

inline constexpr const char* kSpriteFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uPages[8];
uniform vec2 uPageSizes[8];
uniform vec2 uPageStretch[8];
in vec2 vPosition;
in vec2 vUv;
in vec2 vLocal;
in vec4 vTint;
in vec4 vOutlineColor;
flat in vec4 vRegion;
flat in vec4 vClip;
flat in vec2 vClipSoftness;
flat in vec3 vEffect;
flat in uvec4 vFlags;
out vec4 fragColor;

const float kTau = 6.28318530718;

// The vertex's page, by its place among the draw call's pages. Samplers may be chosen only by constants here.
vec4 Sample(vec2 at) {
    uint slot = vFlags.x >> 1u;
    at *= uPageStretch[slot];
    if (slot == 0u) return texture(uPages[0], at);
    if (slot == 1u) return texture(uPages[1], at);
    if (slot == 2u) return texture(uPages[2], at);
    if (slot == 3u) return texture(uPages[3], at);
    if (slot == 4u) return texture(uPages[4], at);
    if (slot == 5u) return texture(uPages[5], at);
    if (slot == 6u) return texture(uPages[6], at);
    return texture(uPages[7], at);
}

vec2 PageSize() {
    return uPageSizes[vFlags.x >> 1u];
}

// The picture at uv (0 to 1 across its region); nothing outside it.
vec4 Picture(vec2 uv) {
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) return vec4(0.0);
    vec2 size = vRegion.zw - vRegion.xy;
    vec2 halfTexel = 0.5 / max(size * PageSize(), vec2(1.0));
    return Sample(vRegion.xy + clamp(uv, halfTexel, 1.0 - halfTexel) * size);
}

bool Unfilled() {
    uint method = vFlags.y;
    float amount = vEffect.z;
    if (method == 1u) return (vFlags.z == 1u ? 1.0 - vLocal.x : vLocal.x) > amount;
    if (method == 2u) return (vFlags.z == 1u ? 1.0 - vLocal.y : vLocal.y) > amount;
    if (method == 3u) {
        vec2 d = vLocal - 0.5;
        float start = float(vFlags.z) * 0.25 * kTau - 0.25 * kTau;
        float angle = atan(d.y, d.x) - start;
        if (vFlags.w == 1u) angle = -angle;
        return mod(angle, kTau) / kTau > amount;
    }
    return false;
}

void main() {
    if (Unfilled()) discard;
    vec2 uv = (vFlags.x & 1u) == 1u ? fract(vUv) : vUv;
    vec4 color = Picture(uv) * vTint;

    float outline = vEffect.x;
    if (outline > 0.0) {
        vec2 step = outline / max((vRegion.zw - vRegion.xy) * PageSize(), vec2(1.0));
        float cover = 0.0;
        for (int i = 0; i < 16; ++i) {
            float angle = float(i) * kTau / 16.0;
            vec2 direction = vec2(cos(angle), sin(angle));
            cover = max(cover, Picture(uv + direction * step).a);
            cover = max(cover, Picture(uv + direction * step * 0.5).a);
        }
        color += vOutlineColor * cover * vTint.a * (1.0 - color.a);
    }

    float grey = vEffect.y;
    if (grey > 0.0) color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);

    vec2 soft = max(vClipSoftness, vec2(0.001));
    vec2 low = clamp((vPosition - vClip.xy) / soft, 0.0, 1.0);
    vec2 high = clamp((vClip.zw - vPosition) / soft, 0.0, 1.0);
    color *= low.x * low.y * high.x * high.y;
    fragColor = color;
}
)";
