/*
 * Holds the GLSL ES 3.00 sources for drawing sprites, as string pieces to be joined before
 * compiling. The vertex source carries its own version line; the fragment source has none, because
 * that line must come first and a define from the table goes between the two. The vertex stage
 * works out page coordinates, sampling bounds and tint, and the fragment stage reads them by name,
 * so a varying changed in one string must change in the other. Both fragment variants clamp to the
 * same bounds and multiply by the same premultiplied tint.
 */
#pragma once
// The sprite batch's shaders. The atlas page is a layer of the draw call's texture array, chosen per vertex with no
// branch. The plain shader, which most sprites take, only samples and tints; the other is the same source with the
// effects it leaves out compiled in: fills, soft clips, grey-scale and repeating pictures.

// Put after the version line of the fragment shader, one for each SpriteShader in order.
inline constexpr const char* kSpriteShaderDefines[] = {
    "",
    "#define EFFECTS\n",
};

// The first flag packs two values: the lowest bit asks for a repeating picture and the rest is the
// layer, so 7 means layer 3, repeating. The half texel is capped at half the region, so a region
// narrower than one texel shrinks to its middle and the clamp's lower bound never passes its upper
// one. The tint leaves with its colour multiplied by its alpha.
inline constexpr const char* kSpriteVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aRegion;
layout(location = 5) in vec4 aClip;
layout(location = 6) in vec2 aClipSoftness;
layout(location = 7) in vec2 aEffect;
layout(location = 8) in uvec4 aFlags;
uniform vec2 uScale;
// The texel's size in the page's coordinates, and the stretch from those onto the texture, which may hold only the
// page's upper rows.
uniform vec2 uTexel;
uniform vec2 uStretch;
out vec2 vPosition;
out vec2 vUv;
out vec2 vPageUv;
out vec2 vLocal;
out vec4 vTint;
flat out vec4 vRegion;
flat out vec4 vInside;
flat out float vLayer;
flat out vec4 vClip;
flat out vec2 vClipSoftness;
flat out vec2 vEffect;
flat out uvec4 vFlags;
void main() {
    gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
    vPosition = aPosition;
    vUv = aUv;
    vPageUv = (aRegion.xy + aUv * (aRegion.zw - aRegion.xy)) * uStretch;
    // Half a texel in from the region's edges, so that its neighbours' margin never bleeds in.
    vec2 halfTexel = min(0.5 * uTexel, 0.5 * (aRegion.zw - aRegion.xy));
    vInside = vec4((aRegion.xy + halfTexel) * uStretch, (aRegion.zw - halfTexel) * uStretch);
    vLayer = float(aFlags.x >> 1u);
    vLocal = aLocal;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vRegion = aRegion;
    vClip = aClip;
    vClipSoftness = aClipSoftness;
    vEffect = aEffect;
    vFlags = aFlags;
}
)";

// In the radial fill (method 3), a point at local (1, 0.5) with start 0 lies a quarter turn from
// the start, so it is discarded at amount 0.2 and kept at 0.3; with the last flag set it counts as
// three quarters. Softness is held to at least 0.001 because it is a divisor. The clip scales all
// four channels, as premultiplied colour requires.
inline constexpr const char* kSpriteFragmentShader = R"(
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray uPages;
uniform vec2 uStretch;
in vec2 vPosition;
in vec2 vUv;
in vec2 vPageUv;
in vec2 vLocal;
in vec4 vTint;
flat in vec4 vRegion;
flat in vec4 vInside;
flat in float vLayer;
flat in vec4 vClip;
flat in vec2 vClipSoftness;
flat in vec2 vEffect;
flat in uvec4 vFlags;
out vec4 fragColor;

#ifndef EFFECTS

void main() {
    fragColor = texture(uPages, vec3(clamp(vPageUv, vInside.xy, vInside.zw), vLayer)) * vTint;
}

#else

const float kTau = 6.28318530718;

// The picture at uv (0 to 1 across its region); nothing outside it.
vec4 Picture(vec2 uv) {
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) return vec4(0.0);
    vec2 at = (vRegion.xy + uv * (vRegion.zw - vRegion.xy)) * uStretch;
    return texture(uPages, vec3(clamp(at, vInside.xy, vInside.zw), vLayer));
}

bool Unfilled() {
    uint method = vFlags.y;
    float amount = vEffect.y;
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

    float grey = vEffect.x;
    if (grey > 0.0) color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);

    vec2 soft = max(vClipSoftness, vec2(0.001));
    vec2 low = clamp((vPosition - vClip.xy) / soft, 0.0, 1.0);
    vec2 high = clamp((vClip.zw - vPosition) / soft, 0.0, 1.0);
    color *= low.x * low.y * high.x * high.y;
    fragColor = color;
}

#endif
)";
