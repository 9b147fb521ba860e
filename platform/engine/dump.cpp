#include <sstream>

#include "platform/engine/world.h"

namespace quill::engine {
namespace {

// Writes "name=value" pairs of a component's fields on one line.
class DumpWriter final : public FieldVisitor {
public:
    explicit DumpWriter(std::ostringstream& out) : _out(out) {}

    void Visit(std::string_view n, bool& v) override { Put(n, v ? "true" : "false"); }
    // Enum fields arrive here too, because FieldVisitor::Field converts them to int32_t, so they
    // print as numbers.
    void Visit(std::string_view n, int32_t& v) override { Put(n, std::to_string(v)); }
    void Visit(std::string_view n, int64_t& v) override { Put(n, std::to_string(v)); }
    void Visit(std::string_view n, float& v) override { Put(n, Number(v)); }
    void Visit(std::string_view n, double& v) override { Put(n, Number(v)); }
    void Visit(std::string_view n, std::string& v) override { Put(n, "\"" + v + "\""); }
    void Visit(std::string_view n, Vec2& v) override { Put(n, "(" + Number(v.x) + "," + Number(v.y) + ")"); }
    void Visit(std::string_view n, Vec3& v) override {
        Put(n, "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")");
    }
    void Visit(std::string_view n, Color& v) override {
        Put(n, "rgba(" + Number(v.r) + "," + Number(v.g) + "," + Number(v.b) + "," + Number(v.a) + ")");
    }
    void Visit(std::string_view n, ObjectRef& v) override { Put(n, v ? "<" + v->name() + ">" : "null"); }
    void Visit(std::string_view n, ComponentRefField v) override {
        // Get is called once and its result tested before the owner's name is read; an empty
        // reference prints as null.
        Component* c = v.ref->Get();
        Put(n, c != nullptr ? "<" + c->gameObject()->name() + "@" + std::string(c->TypeName()) + ">" : "null");
    }
    void Visit(std::string_view n, AssetRefField v) override { Put(n, *v.asset ? "'" + (*v.asset)->name() + "'" : "null"); }
    // Prints the element count alone, which keeps a long list from flooding the line.
    void Visit(std::string_view n, ListField& v) override { Put(n, "[" + std::to_string(v.Size()) + " items]"); }
    void Visit(std::string_view n, RecordField v) override {
        // The nested writer has its own _any flag, so the first member gets no leading space: a
        // record with x=1 and y=2 prints as {x=1 y=2}.
        std::ostringstream inner;
        DumpWriter members(inner);
        v.visit(v.record, members);
        Put(n, "{" + inner.str() + "}");
    }

protected:
    void VisitSecret(std::string_view n, std::string& v) override { Put(n, v.empty() ? "\"\"" : "<secret>"); }

private:
    // Default stream formatting keeps six significant digits: 0.5 prints as 0.5, but 1234567
    // prints as 1.23457e+06.
    static std::string Number(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    void Put(std::string_view name, const std::string& value) {
        if (_any) _out << " ";
        _any = true;
        _out << name << "=" << value;
    }
    std::ostringstream& _out;
    bool _any = false;
};

// Each depth adds two spaces, and component lines are indented two more. At depth 1 the object
// starts after two spaces, its components after four. The inactive mark follows the object's own
// flag, so a child switched off through its parent isn't marked.
void DumpObject(const GameObject& o, int depth, std::ostringstream& out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out << indent << o.name() << (o.activeSelf() ? "" : " (inactive)") << "\n";
    for (const auto& c : o.components()) {
        std::ostringstream fields;
        DumpWriter writer(fields);
        c->Fields(writer);
        out << indent << "  [" << c->TypeName() << (c->enabled() ? "" : ", disabled") << "] " << fields.str() << "\n";
    }
    for (const GameObject* child : o.children()) DumpObject(*child, depth + 1, out);
}

}  // namespace

std::string World::Dump(const GameObject* root) const {
    std::ostringstream out;
    if (root != nullptr) {
        DumpObject(*root, 0, out);
    } else {
        for (const GameObject* r : _roots) DumpObject(*r, 0, out);
    }
    return out.str();
}

}  // namespace quill::engine
