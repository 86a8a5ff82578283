/*
 * Gives property names run-wide ids, keeps a fixed table of shaders with their starting values,
 * and lets a material override its own copy of those values and fold them into a draw. Registry
 * and table are built on first use, and building the table registers its property names. Materials
 * find values by id, and an id that is absent or of the other kind reads as neutral and ignores
 * writes. Shaders are never freed during the run, so a material holds a plain pointer to one.
 */
#include "platform/graphics/material.h"

#include "platform/graphics/fonts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace {

// An id is the name's index in `names`, and `ids` is the way back; the lock covers both. Entries
// are never removed, so an id stays good.
struct PropertyNames {
    std::mutex lock;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

// Being a local static, it is ready even when another file's static initialiser asks for an id.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

Shader::Property Float(std::string_view name, float value) {
    return {.id = Shader::PropertyToID(name), .kind = Shader::PropertyKind::Float, .value = value};
}

Shader::Property Colour(std::string_view name, Color colour) {
    return {.id = Shader::PropertyToID(name), .kind = Shader::PropertyKind::Colour, .colour = colour};
}

}  // namespace

// The shaders the renderer knows, made on first use and kept for the run.
struct ShaderTable {
    // Held by pointer so that a shader's address survives the vector's growth; materials keep that
    // address and compare by it.
    std::vector<std::unique_ptr<Shader>> shaders;

    ShaderTable() {
        Add(Shader::kInterface, {Colour("_Color", Color::White())});
        // A material of this shader starts fully grey, whereas a card symbol starts in colour and
        // without an outline.
        Add(Shader::kInterfaceGrey, {Colour("_Color", Color::White()), Float("_Grayscale", 1)});
        Add(Shader::kCardSymbol, {Colour("_Color", Color::White()), Float("_OutlineWidth", 0),
                                  Colour("_OutlineColor", Color::Black()), Float("_Grayscale", 0)});
        Add(Shader::kText, {Colour("_Color", Color::White()), Colour("_OutlineColor", Color::Black())});
        Add(Shader::kDebugDraw, {Colour("_Color", Color::White())});
    }
    void Add(std::string_view name, std::vector<Shader::Property> properties) {
        // Shader's constructor is private and this struct its friend, so make_unique could not
        // call it.
        shaders.push_back(std::unique_ptr<Shader>(new Shader(std::string(name), std::move(properties))));
    }
    static const ShaderTable& Get() {
        static const ShaderTable table;
        return table;
    }
};

// The first name gets 0, the next 1, and a repeat its old id. Search and insertion share one lock,
// or two threads could give one name two ids.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    std::scoped_lock hold(names.lock);
    if (auto found = names.ids.find(name); found != names.ids.end()) return found->second;
    const int id = static_cast<int>(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

// Returns a copy, as a reference could dangle once another thread's new name makes the vector
// grow.
std::string Shader::PropertyName(int id) {
    PropertyNames& names = Names();
    std::scoped_lock hold(names.lock);
    if (id < 0 || id >= static_cast<int>(names.names.size())) return {};
    return names.names[static_cast<size_t>(id)];
}

const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : ShaderTable::Get().shaders)
        if (shader->Name() == name) return shader.get();
    return nullptr;
}

// The dereference relies on ShaderTable listing kInterface.
Material::Material() : Material(*Shader::Find(Shader::kInterface)) {}

Material::Material(const Shader& shader) : _shader(&shader), _values(shader.Properties()) {}

const Shader::Property* Material::Find(int id) const {
    for (const Shader::Property& property : _values)
        if (property.id == id) return &property;
    return nullptr;
}

Shader::Property* Material::Find(int id) {
    // as_const picks the const overload; without it this would call itself for ever. The cast is
    // sound because this material is not const.
    return const_cast<Shader::Property*>(std::as_const(*this).Find(id));
}

float Material::GetFloat(int id) const {
    const Shader::Property* property = Find(id);
    return property && property->kind == Shader::PropertyKind::Float ? property->value : 0;
}

Color Material::GetColor(int id) const {
    const Shader::Property* property = Find(id);
    // White is neutral because ApplyTo multiplies it into the tint.
    return property && property->kind == Shader::PropertyKind::Colour ? property->colour : Color::White();
}

void Material::SetFloat(int id, float value) {
    if (Shader::Property* property = Find(id); property && property->kind == Shader::PropertyKind::Float)
        property->value = value;
}

void Material::SetColor(int id, Color colour) {
    if (Shader::Property* property = Find(id); property && property->kind == Shader::PropertyKind::Colour)
        property->colour = colour;
}

namespace {

// Looked up once, so that applying a material to a draw takes no lock and searches no names.
struct EffectIds {
    int colour = Shader::PropertyToID("_Color");
    int grey = Shader::PropertyToID("_Grayscale");
    int outlineWidth = Shader::PropertyToID("_OutlineWidth");
    int outlineColour = Shader::PropertyToID("_OutlineColor");
};

const EffectIds& Ids() {
    static const EffectIds ids;
    return ids;
}

}  // namespace

// Changes the draw in place, so apply it once to each draw built: a second call would multiply the
// tint in again. A draw's grey of 0.3 with a material's 0.5 gives 0.5, and a material's 1.4 counts
// as 1.
void Material::ApplyTo(ImageDraw& draw) const {
    const EffectIds& ids = Ids();
    draw.tint = draw.tint * GetColor(ids.colour);
    draw.grey = std::max(draw.grey, Mathf::Clamp01(GetFloat(ids.grey)));
    if (HasProperty(ids.outlineWidth) && GetFloat(ids.outlineWidth) > 0) {
        draw.outlineWidth = GetFloat(ids.outlineWidth);
        draw.outlineColor = HasProperty(ids.outlineColour) ? GetColor(ids.outlineColour) : Color::Black();
    }
}

// For a shader without "_Grayscale", such as kText, GetFloat gives 0 and the draw's own grey
// stands.
void Material::ApplyTo(TextDraw& draw) const {
    const EffectIds& ids = Ids();
    draw.tint = draw.tint * GetColor(ids.colour);
    draw.grey = std::max(draw.grey, Mathf::Clamp01(GetFloat(ids.grey)));
    if (HasProperty(ids.outlineColour)) draw.outlineColor = GetColor(ids.outlineColour);
}

void Material::ApplyTo(MeshDraw& draw) const {
    draw.grey = std::max(draw.grey, Mathf::Clamp01(GetFloat(Ids().grey)));
}

// Values are compared place by place, which works because both lists were copied from the same
// shader in its order. Comparing number and colour whatever the kind is harmless: the setters
// never touch the unused one.
bool Material::operator==(const Material& other) const {
    if (_shader != other._shader || _values.size() != other._values.size()) return false;
    for (size_t i = 0; i < _values.size(); ++i) {
        const Shader::Property &a = _values[i], &b = other._values[i];
        if (a.id != b.id || a.value != b.value || !(a.colour == b.colour)) return false;
    }
    return true;
}
