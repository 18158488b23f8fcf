/*
 * Builds GL programs on demand, one for each combination of features that batches use, and keeps
 * them for reuse. `featuresOf` reduces a batch to a set of bits, `programFor` looks these up, and
 * `build` turns them back into `#define` lines ahead of the one fragment source. A shader thus
 * holds only the steps its batches need.
 */
#include "engine/render/shaders.hpp"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// Positions arrive in pixels; `projection` holds the scale in xy and the shift in zw that take
// them to GL's range of -1 to 1.
constexpr const char* kVertexShader = R"(
uniform vec4 projection;
attribute vec2 aPosition, aUv, aMaskUv;
attribute vec4 aColor;
varying vec2 uv, maskUv;
varying vec4 color;
void main() {
    uv = aUv;
    maskUv = aMaskUv;
    color = aColor;
    gl_Position = vec4(aPosition * projection.xy + projection.zw, 0.0, 1.0);
})";

// All colours are premultiplied. The bias picks the sharper of the two nearest mipmaps.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture, overlay, mask;
uniform float strength, brightness;
varying vec2 uv, maskUv;
varying vec4 color;
void main() {
    vec4 c = vec4(1.0);
#if defined(SHRUNK)
    c = texture2D(picture, uv, -0.5);
#elif defined(PICTURE)
    c = texture2D(picture, uv);
#endif
#if defined(AVERAGE) || defined(MULTIPLY) || defined(DARKEN)
    vec4 o = texture2D(overlay, uv);
    vec3 over = o.rgb * c.a;
    vec3 uncovered = c.rgb * (1.0 - o.a);
#if defined(AVERAGE)
    vec3 both = (c.rgb * o.a + over) * 0.5;
#elif defined(MULTIPLY)
    vec3 both = c.rgb * o.rgb;
#else
    vec3 both = min(c.rgb * o.a, over);
#endif
    c.rgb = mix(c.rgb, both + uncovered, strength);
#endif
    c *= color;
#ifdef BRIGHTNESS
    c.rgb = clamp(c.rgb + brightness * c.a, 0.0, c.a);
#endif
#ifdef MASK
    vec2 inside = step(abs(maskUv - 0.5), vec2(0.5));
    c *= texture2D(mask, maskUv).r * inside.x * inside.y;
#endif
    gl_FragColor = c;
})";

// The order must match `used` in `featuresOf`, as a name's index is its bit.
constexpr std::array kFeatures{"PICTURE", "SHRUNK", "AVERAGE", "MULTIPLY", "DARKEN", "BRIGHTNESS", "MASK"};

/// One bit for each of `kFeatures`.
unsigned featuresOf(const Batch& batch) {
    const Paint& paint = batch.paint;
    const auto composes = [&](Composite kind) { return paint.overlay && paint.composite == kind; };
    const std::array<bool, kFeatures.size()> used{
        paint.texture != nullptr,    batch.shrunk,          composes(Composite::Average), composes(Composite::Multiply),
        composes(Composite::Darken), paint.brightness != 0, batch.mask != nullptr};
    unsigned bits = 0;
    // A picture with a darkening overlay and a mask sets bits 0, 4 and 6: 1 + 16 + 64 = 81.
    for (std::size_t i = 0; i < used.size(); ++i) bits |= static_cast<unsigned>(used[i]) << i;
    return bits;
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached to the program.
    glDeleteShader(shader);
}

Program build(unsigned features) {
    std::string defines;
    for (std::size_t i = 0; i < kFeatures.size(); ++i) {
        if ((features >> i & 1U) != 0) defines += std::string("#define ") + kFeatures[i] + "\n";
    }
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, kVertexShader);
    attach(id, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    // Locations take effect at linking, so they come before it. Fixed ones let every program share
    // the attributes that the renderer describes once.
    glBindAttribLocation(id, kPositionAttribute, "aPosition");
    glBindAttribLocation(id, kUvAttribute, "aUv");
    glBindAttribLocation(id, kMaskUvAttribute, "aMaskUv");
    glBindAttribLocation(id, kColorAttribute, "aColor");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason.data());
    }

    // Sampler units are set on the program in use and stay with it, so once is enough. Names left
    // out of this variant give -1, which GL ignores.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(id, "overlay"), kOverlayUnit);
    glUniform1i(glGetUniformLocation(id, "mask"), kMaskUnit);
    return {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "strength"),
            glGetUniformLocation(id, "brightness")};
}

} // namespace

const Program& Shaders::programFor(const Batch& batch) {
    const unsigned features = featuresOf(batch);
    const auto known = programs_.find(features);
    // The program is built before its entry is made, so a failed build leaves none behind.
    return known != programs_.end() ? known->second : programs_[features] = build(features);
}

} // namespace engine
