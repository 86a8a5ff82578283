#pragma once
// How a draw is shaded, as a small value: a shader and the values of the named properties that the shader reads.
// A graphic holds its own copy, so changing one graphic's material never changes another's:
//
//     static const int greyscale = Shader::PropertyToID("_Grayscale");
//     Material panel(*Shader::Find(Shader::kInterfaceGrey));
//     panel.SetFloat(greyscale, 0.5f);          // half way to grey
//     picture.SetMaterial(panel);
//
// The shaders are the renderer's own draw effects, named: the tint ("_Color"), grey-scale ("_Grayscale", 0 shows
// the colours, 1 only their brightness) and the outline round the picture's shape ("_OutlineWidth" in canvas
// units, "_OutlineColor"). A property the shader does not read is not part of the material: setting it does
// nothing and reading it gives the neutral value.
#include "platform/base/math.h"
#include "platform/graphics/sprite_batch.h"

#include <string>
#include <string_view>
#include <vector>

struct TextDraw;

class Shader {
public:
    // The interface's plain look, its greyed look, card symbols (outline and grey-scale), texts (tint and outline
    // colour), and the developer tools' flat shapes.
    static constexpr std::string_view kInterface = "Quibbo/Interface";
    static constexpr std::string_view kInterfaceGrey = "Quibbo/InterfaceGrey";
    static constexpr std::string_view kCardSymbol = "Quibbo/CardSymbol";
    static constexpr std::string_view kText = "Quibbo/Text";
    static constexpr std::string_view kDebugDraw = "DebugDrawShader";

    enum class PropertyKind { Float, Colour };
    struct Property {
        int id = -1;
        PropertyKind kind = PropertyKind::Float;
        float value = 0;  // Float
        Color colour;     // Colour
    };

    // The id of a property name, the same for the whole run; a name seen for the first time gets the next id.
    static int PropertyToID(std::string_view name);
    // The name of an id that PropertyToID gave, empty for any other.
    static std::string PropertyName(int id);
    // One of the shaders above by name; none for any other name.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return _name; }
    // The properties it reads, with the values a new material starts from.
    const std::vector<Property>& Properties() const { return _properties; }

private:
    Shader(std::string name, std::vector<Property> properties)
        : _name(std::move(name)), _properties(std::move(properties)) {}
    friend struct ShaderTable;

    std::string _name;
    std::vector<Property> _properties;
};

class Material {
public:
    // The interface's plain material.
    Material();
    explicit Material(const Shader& shader);

    const Shader& GetShader() const { return *_shader; }
    const std::string& ShaderName() const { return _shader->Name(); }

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    void SetFloat(int id, float value);
    void SetColor(int id, Color colour);

    // Puts the material's effect into a draw that the graphic built: the tint is multiplied in, the grey-scale
    // is the larger of the two, and a material outline wider than nothing takes the place of the draw's own.
    void ApplyTo(ImageDraw& draw) const;
    // A text takes the tint, the grey-scale and the outline's colour (its width is the text style's).
    void ApplyTo(TextDraw& draw) const;
    void ApplyTo(MeshDraw& draw) const;

    bool operator==(const Material& other) const;

private:
    const Shader::Property* Find(int id) const;
    Shader::Property* Find(int id);

    const Shader* _shader;
    std::vector<Shader::Property> _values;
};
