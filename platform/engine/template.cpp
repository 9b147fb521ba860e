#include "platform/engine/template.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace quill::engine {
namespace {

using nlohmann::json;

// The element order here must match the indices the FromJson overloads below read, or a copied
// object comes back with swapped components.
json ToJson(Vec2 v) { return json::array({v.x, v.y}); }
json ToJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json ToJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

// Typed member reads that never throw: a member of another type reads as the fallback.
std::string TextMember(const json& node, const char* key, std::string fallback) {
    // find gives end() on a value that is not an object, so callers need not check the node's type
    // first.
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}
bool BoolMember(const json& node, const char* key, bool fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A JSON number that fits T exactly enough to store (integers in range, reals within float range).
template <class T>
bool Fits(const json& j) {
    // bool has to be tested first: it also counts as an integral type and would otherwise accept
    // numbers.
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned values are compared as uint64_t because one above the int64_t maximum would
        // turn negative in the signed check below. For int32_t, 3000000000 is turned down here, as
        // it exceeds 2147483647.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        // A real such as 1.5 or 2.0 is not an integer to the JSON library, so it never lands in an
        // integer field.
        if (!j.is_number_integer()) return false;
        auto v = j.get<int64_t>();
        return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) && v <= static_cast<int64_t>(std::numeric_limits<T>::max());
    } else if constexpr (std::is_floating_point_v<T>) {
        // Only the range is checked, not precision: 0.1 passes for float though it is rounded,
        // while 1e39 is turned down. Integers pass too, so "1" can be written for 1.0.
        return j.is_number() && std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
    } else {
        return j.is_string();
    }
}

// Covers a value that is no array, an array that is too short and an element of another type, all
// with the same fallback.
float Number(const json& a, size_t i, float fallback) {
    return a.is_array() && i < a.size() && Fits<float>(a[i]) ? a[i].get<float>() : fallback;
}
// The current component is the fallback, so a short array changes only what it names: [5] read
// into (1, 2) gives (5, 2).
void FromJson(const json& j, Vec2& v) { v = {Number(j, 0, v.x), Number(j, 1, v.y)}; }
void FromJson(const json& j, Vec3& v) { v = {Number(j, 0, v.x), Number(j, 1, v.y), Number(j, 2, v.z)}; }
// Three numbers are enough for a colour; the alpha then stays as it was.
void FromJson(const json& j, Color& c) { c = {Number(j, 0, c.r), Number(j, 1, c.g), Number(j, 2, c.b), Number(j, 3, c.a)}; }

// Index path of `object` below `root` ("#" for the root itself), or nullopt when outside.
std::optional<std::string> IndexPath(const GameObject& root, const GameObject* object) {
    // Climbs from the object to the root, so the steps come out innermost first and are joined in
    // reverse. For the third child of the root's first child, steps is {2, 0} and the path "#0/2".
    std::vector<size_t> steps;
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o == &root) {
            std::string path = "#";
            for (auto it = steps.rbegin(); it != steps.rend(); ++it)
                path += (path.size() > 1 ? "/" : "") + std::to_string(*it);
            return path;
        }
        steps.push_back(o->GetSiblingIndex());
    }
    // The climb passed a top-level object without meeting root.
    return std::nullopt;
}

// Reverses IndexPath for paths that start with "#" and leaves other paths to Find, which
// hand-written templates use. Index paths do not depend on names, so siblings that share a name
// stay distinct in a copy.
GameObject* ResolvePath(GameObject& root, std::string_view path) {
    if (path.empty() || path == "#") return &root;
    if (path.front() != '#') return root.Find(path);
    GameObject* at = &root;
    path.remove_prefix(1);
    // One step per turn: "0/2" gives step "0" and leaves "2", then gives "2" and leaves nothing. A
    // null from child ends the walk and is returned.
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        size_t index = 0;
        auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
        // The whole step must be a number; "1x" and an empty step, as in "#/2", resolve to
        // nothing.
        if (ec != std::errc() || end != step.data() + step.size()) return nullptr;
        at = at->child(index);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// "#n" when the component is the n-th (n > 0) of its type on its object, else nothing.
std::string TypeIndexSuffix(const Component& component) {
    // Counts the earlier components of the same type. With components Image, Button, Image, the
    // last one gets "#1", and the first Image gets no suffix, which ResolveComponent reads as
    // index 0.
    size_t index = 0;
    for (const auto& c : component.gameObject()->components()) {
        if (c.get() == &component) break;
        if (c->TypeName() == component.TypeName()) ++index;
    }
    return index == 0 ? std::string() : "#" + std::to_string(index);
}

// Writes fields as JSON; references are written relative to `root` when inside it.
class FieldWriter final : public FieldVisitor {
public:
    FieldWriter(const GameObject& root, json& out) : _root(root), _out(out) {}

    void Visit(std::string_view n, bool& v) override { Put(n, v); }
    void Visit(std::string_view n, int32_t& v) override { Put(n, v); }
    void Visit(std::string_view n, int64_t& v) override { Put(n, v); }
    void Visit(std::string_view n, float& v) override { Put(n, v); }
    void Visit(std::string_view n, double& v) override { Put(n, v); }
    void Visit(std::string_view n, std::string& v) override { Put(n, v); }
    void Visit(std::string_view n, Vec2& v) override { Put(n, ToJson(v)); }
    void Visit(std::string_view n, Vec3& v) override { Put(n, ToJson(v)); }
    void Visit(std::string_view n, Color& v) override { Put(n, ToJson(v)); }
    void Visit(std::string_view n, ObjectRef& v) override { Put(n, Reference(v.Get(), "")); }
    void Visit(std::string_view n, ComponentRefField v) override {
        Component* c = v.ref->Get();
        Put(n, c == nullptr ? json() : Reference(c->gameObject(), "@" + std::string(c->TypeName()) + TypeIndexSuffix(*c), c));
    }
    void Visit(std::string_view n, AssetRefField v) override { Put(n, *v.asset ? json((*v.asset)->name()) : json()); }
    void Visit(std::string_view n, ListField& v) override {
        json list = json::array();
        for (size_t i = 0; i < v.Size(); ++i) {
            FieldWriter element(_root, list);
            v.VisitElement(i, element);
        }
        Put(n, std::move(list));
    }
    void Visit(std::string_view n, RecordField v) override {
        json record = json::object();
        FieldWriter members(_root, record);
        v.visit(v.record, members);
        Put(n, std::move(record));
    }

private:
    // In a list the name is empty and values are appended.
    void Put(std::string_view name, json value) {
        if (name.empty() && _out.is_array()) {
            _out.push_back(std::move(value));
        } else {
            _out[std::string(name)] = std::move(value);
        }
    }
    // Gives JSON null for no target, a path string for one inside the tree, and otherwise an
    // object such as {"keep": [7, 2], "component": true}.
    json Reference(const GameObject* target, const std::string& suffix, const Component* component = nullptr) {
        if (target == nullptr) return json();
        if (auto path = IndexPath(_root, target)) return *path + suffix;
        // Outside the copied tree: kept as it is.
        SlotId id = component != nullptr ? ComponentRef(const_cast<Component*>(component)).id()
                                         : ObjectRef(const_cast<GameObject*>(target)).id();
        // The flag records which slot table the id belongs to; objects and components are numbered
        // separately, so the same pair can name one of each.
        return json{{"keep", json::array({id.index, id.generation})}, {"component", component != nullptr}};
    }

    const GameObject& _root;
    json& _out;
};

// Reads fields from JSON; leaves a field as it is when the description lacks it or it does not fit.
class FieldReader final : public FieldVisitor {
public:
    FieldReader(World& world, GameObject& root, const json& in, const BuildOptions& options)
        : _world(world), _root(root), _in(in), _options(options) {}

    void Visit(std::string_view n, bool& v) override { Read(n, v); }
    void Visit(std::string_view n, int32_t& v) override { Read(n, v); }
    void Visit(std::string_view n, int64_t& v) override { Read(n, v); }
    void Visit(std::string_view n, float& v) override { Read(n, v); }
    void Visit(std::string_view n, double& v) override { Read(n, v); }
    void Visit(std::string_view n, std::string& v) override { Read(n, v); }
    void Visit(std::string_view n, Vec2& v) override { if (const json* j = Member(n)) FromJson(*j, v); }
    void Visit(std::string_view n, Vec3& v) override { if (const json* j = Member(n)) FromJson(*j, v); }
    void Visit(std::string_view n, Color& v) override { if (const json* j = Member(n)) FromJson(*j, v); }
    void Visit(std::string_view n, ObjectRef& v) override {
        if (const json* j = Member(n)) v = ResolveObject(*j);
    }
    void Visit(std::string_view n, ComponentRefField v) override {
        const json* j = Member(n);
        if (j == nullptr) return;
        Component* c = ResolveComponent(*j, v.accepts);
        *v.ref = c;
    }
    void Visit(std::string_view n, AssetRefField v) override {
        const json* j = Member(n);
        if (j == nullptr) return;
        if (j->is_null()) {
            v.asset->reset();
            return;
        }
        if (!j->is_string()) return;
        std::string name = j->get<std::string>();
        std::shared_ptr<Asset> asset = _options.assets != nullptr ? _options.assets->Find(name) : nullptr;
        if (asset == nullptr) asset = _world.assets().Find(name);
        if (asset == nullptr || !v.accepts(asset.get())) {
            Console::Error("The asset '" + name + "' of field '" + std::string(n) + "' is missing or of another type");
            return;
        }
        *v.asset = std::move(asset);
    }
    void Visit(std::string_view n, ListField& v) override {
        const json* j = Member(n);
        if (j == nullptr || !j->is_array()) return;
        v.Resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            FieldReader element(_world, _root, (*j)[i], _options);
            v.VisitElement(i, element);
        }
    }
    void Visit(std::string_view n, RecordField v) override {
        const json* j = Member(n);
        if (j == nullptr || !j->is_object()) return;
        FieldReader members(_world, _root, *j, _options);
        v.visit(v.record, members);
    }

private:
    // In a list element the name is empty and the value is the element itself.
    const json* Member(std::string_view name) const {
        // Matches JsonWriter::Put, which appends values visited under an empty name.
        if (name.empty()) return &_in;
        if (!_in.is_object()) return nullptr;
        auto it = _in.find(name);
        return it == _in.end() ? nullptr : &*it;
    }
    template <class T>
    void Read(std::string_view name, T& value) {
        const json* j = Member(name);
        if (j != nullptr && Fits<T>(*j)) value = j->get<T>();
    }
    GameObject* ResolveObject(const json& j) {
        if (j.is_string()) {
            std::string path = j.get<std::string>();
            // Cutting at "@" lets a component reference use this for its object part. Without an
            // "@", find gives npos and the whole string is the path.
            return ResolvePath(_root, path.substr(0, path.find('@')));
        }
        // A kept component id is refused here, since looking it up among the objects could return
        // an unrelated one.
        if (j.is_object() && j.contains("keep") && !BoolMember(j, "component", false)) {
            return _world.ObjectAt(KeptId(j));
        }
        return nullptr;
    }
    // Splits "#0/2@Image#1" into the object "#0/2", the type "Image" and the index 1. Without
    // "@Type", the first component that `accepts` approves is taken.
    Component* ResolveComponent(const json& j, bool (*accepts)(Component*)) {
        if (j.is_object() && j.contains("keep") && BoolMember(j, "component", false)) {
            Component* c = _world.ComponentAt(KeptId(j));
            // The slot may hold a component of another type than the field wants, so it is checked
            // before use.
            return c != nullptr && accepts(c) ? c : nullptr;
        }
        GameObject* object = ResolveObject(j);
        if (object == nullptr) return nullptr;
        std::string path = j.is_string() ? j.get<std::string>() : std::string();
        size_t at = path.find('@');
        std::string type = at == std::string::npos ? std::string() : path.substr(at + 1);
        size_t wanted = 0;
        // The search runs on the part after "@", so the "#" that opens an index path is not
        // mistaken for the type index.
        if (size_t hash = type.find('#'); hash != std::string::npos) {
            std::string_view digits = std::string_view(type).substr(hash + 1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
            if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
            type.resize(hash);
        }
        for (const auto& c : object->components()) {
            if (!(type.empty() || c->TypeName() == type) || !accepts(c.get())) continue;
            // The comparison uses the value before the decrement. With wanted at 1, the first
            // match lowers it to 0 and the second is returned.
            if (wanted-- == 0) return c.get();
        }
        return nullptr;
    }
    static SlotId KeptId(const json& j) {
        const json& k = j["keep"];
        // Both numbers must fit uint32_t; a negative or larger one gives a default SlotId instead
        // of a wrapped index.
        if (!k.is_array() || k.size() != 2 || !Fits<uint32_t>(k[0]) || !Fits<uint32_t>(k[1])) return {};
        return {k[0].get<uint32_t>(), k[1].get<uint32_t>()};
    }

    World& _world;
    GameObject& _root;
    const json& _in;
    const BuildOptions& _options;
};

// A component whose fields are still to be read. Both pointers are borrowed, and `fields` points
// into the template's JSON, which must stay unchanged until Build returns.
struct PendingFields {
    Component* component;
    const json* fields;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string name, std::string_view text, std::string* error) {
    auto tree = data::ParseJson(text, data::JsonFractions::AsDouble);
    if (!tree || !tree->is_object()) {
        if (error != nullptr) *error = "template '" + name + "' is not a JSON object tree" + (tree ? "" : ": " + tree.error());
        return nullptr;
    }
    return std::make_shared<Template>(std::move(name), std::move(tree).value());
}

namespace {

// Creates the node's object, then its components, then its children, depth first, so child order
// follows the array that index paths count in. Field values are only noted in `pending`.
GameObject* BuildNode(World& world, const json& node, GameObject* parent, const BuildOptions& options,
                      std::vector<PendingFields>& pending) {
    if (!node.is_object()) {
        Console::Error("A template node is not an object; it is left out");
        return nullptr;
    }
    std::string name = TextMember(node, "name", "GameObject");
    GameObject* object = world.CreateObject(name, parent);
    object->SetActive(BoolMember(node, "active", true));
    if (auto t = node.find("transform"); t != node.end() && t->is_object()) {
        Transform& tr = object->transform();
        // Members that are absent keep the new transform's own values, and so do missing array
        // elements.
        if (t->contains("position")) FromJson((*t)["position"], tr.localPosition);
        if (t->contains("rotation")) FromJson((*t)["rotation"], tr.localEulerAngles);
        if (t->contains("scale")) FromJson((*t)["scale"], tr.localScale);
    }
    if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
        for (const json& c : *cs) {
            std::string type = c.is_object() ? TextMember(c, "type", "") : std::string();
            // Options pass down unchanged, so the bundle limit holds at every depth. A refused
            // component is skipped, but its object and the children are still built.
            bool allowed = options.fromBundle ? world.registry().AllowedInBundles(type) : world.registry().Has(type);
            if (!allowed) {
                Console::Error("The component type '" + type + "' of '" + name + "' is " +
                               (world.registry().Has(type) ? "not allowed here" : "unknown"));
                continue;
            }
            Component* component = object->AddComponent(world.registry().Create(type));
            auto f = c.find("fields");
            // A component without a "fields" object is not queued and keeps its defaults.
            if (f != c.end() && f->is_object()) pending.push_back({component, &*f});
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children) BuildNode(world, child, object, options, pending);
    return object;
}

}  // namespace

GameObject* TemplateBuilder::Build(World& world, const json& tree, GameObject* parent, const BuildOptions& options) {
    std::vector<PendingFields> pending;
    // Hooks wait until the whole tree and its references stand.
    ++world._buildDepth;
    GameObject* root = BuildNode(world, tree, nullptr, options, pending);
    if (root == nullptr) {
        --world._buildDepth;
        return nullptr;
    }
    for (const PendingFields& p : pending) {
        FieldReader reader(world, *root, *p.fields, options);
        p.component->Fields(reader);
    }
    --world._buildDepth;
    if (parent != nullptr) {
        root->SetParent(parent);
    } else {
        world.RefreshSubtree(*root);
    }
    return root;
}

json TemplateBuilder::Describe(const GameObject& root) {
    std::function<json(const GameObject&)> describe = [&](const GameObject& o) {
        const Transform& t = o.transform();
        json node = {{"name", o.name()},
                     {"active", o.activeSelf()},
                     {"transform",
                      {{"position", ToJson(t.localPosition)}, {"rotation", ToJson(t.localEulerAngles)}, {"scale", ToJson(t.localScale)}}}};
        json components = json::array();
        for (const auto& c : o.components()) {
            json fields = json::object();
            FieldWriter writer(root, fields);
            c->Fields(writer);
            components.push_back({{"type", std::string(c->TypeName())}, {"fields", std::move(fields)}});
        }
        node["components"] = std::move(components);
        json children = json::array();
        for (const GameObject* child : o.children()) children.push_back(describe(*child));
        node["children"] = std::move(children);
        return node;
    };
    return describe(root);
}

}  // namespace quill::engine
