#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

namespace quill::engine {

class FieldVisitor;

// A component-reference field seen through its declared type, so a loader can check what it
// assigns.
struct ComponentRefField {
    // Points to a temporary inside Field, so a visitor must not keep it after Visit returns.
    ComponentRef* ref;
    // Tells whether a component has the field's declared type. Null gives false, so a visitor that
    // clears the reference must handle null without asking.
    bool (*accepts)(Component*);
};

struct AssetRefField {
    std::shared_ptr<Asset>* asset;
    bool (*accepts)(const Asset*);
};

// A nested record (a plain struct with its own `Fields`), visited member by member.
struct RecordField {
    // The type is erased, so this pointer may be passed to the visit function beside it and to no
    // other, since that function casts it back.
    void* record;
    void (*visit)(void* record, FieldVisitor& visitor);
};

template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); };

// A list field: visitors size it, then visit each element in turn.
class ListField {
public:
    virtual ~ListField() = default;
    virtual size_t Size() const = 0;
    // For a vector, growing appends value-initialized elements and shrinking drops those at the
    // end. Either may invalidate references to elements, so size the list before visiting them.
    virtual void Resize(size_t size) = 0;
    // The index must be below Size(). The vector adapter passes an empty name, since elements are
    // known by position.
    virtual void VisitElement(size_t index, FieldVisitor& visitor) = 0;
};

// What a component tells of its fields: one declaration, `void Fields(FieldVisitor& v)`, drives
// building from a template, cloning a live object and the debug dump.
//   void Fields(FieldVisitor& v) override { v("speed", speed); v("target", target); }
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // The overloads for plain values take non-const references, so a field must have exactly one
    // of these types; a uint32_t, for example, doesn't bind to int32_t& and fails to compile.
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int32_t& value) = 0;
    virtual void Visit(std::string_view name, int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, ObjectRef& value) = 0;
    virtual void Visit(std::string_view name, ComponentRefField value) = 0;
    virtual void Visit(std::string_view name, AssetRefField value) = 0;
    virtual void Visit(std::string_view name, ListField& value) = 0;
    virtual void Visit(std::string_view name, RecordField value) = 0;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Field(name, value);
    }
    // A text that is a credential (a token, a receipt): built and cloned like any text, but the
    // debug dump shows only whether it is set.
    void Secret(std::string_view name, std::string& value) { VisitSecret(name, value); }

protected:
    virtual void VisitSecret(std::string_view name, std::string& value) { Visit(name, value); }

private:
    template <class T>
    void Field(std::string_view name, T& value) {
        // An enum makes a round trip through int32_t: value 2 is shown as 2, and if the visitor
        // stores 3 the field becomes 3. The result isn't checked against the named enumerators,
        // and the enum's values must fit 32 bits.
        if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<int32_t>(value);
            Visit(name, raw);
            value = static_cast<T>(raw);
        } else if constexpr (FieldRecord<T>) {
            Visit(name, RecordField{&value, [](void* r, FieldVisitor& v) { static_cast<T*>(r)->Fields(v); }});
        } else {
            Visit(name, value);
        }
    }
    template <class T>
    void Field(std::string_view name, Ref<T>& value);
    template <class T>
    void Field(std::string_view name, std::shared_ptr<T>& value);
    template <class T>
    void Field(std::string_view name, std::vector<T>& value);
};

template <class T>
void FieldVisitor::Field(std::string_view name, Ref<T>& value) {
    ComponentRef raw = value.untyped();
    Visit(name, ComponentRefField{&raw, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }});
    // The downcast is unchecked, so a visitor must store null or a component that accepts
    // approved.
    value = Ref<T>(static_cast<T*>(raw.Get()));
}

template <class T>
void FieldVisitor::Field(std::string_view name, std::shared_ptr<T>& value) {
    static_assert(std::is_base_of_v<Asset, T>, "shared fields name assets");
    std::shared_ptr<Asset> raw = value;
    Visit(name, AssetRefField{&raw, [](const Asset* a) { return dynamic_cast<const T*>(a) != nullptr; }});
    // As with component references, this cast relies on the visitor having asked accepts before
    // storing an asset.
    value = std::static_pointer_cast<T>(raw);
}

template <class T>
void FieldVisitor::Field(std::string_view name, std::vector<T>& value) {
    struct Adapter final : ListField {
        std::vector<T>& items;
        explicit Adapter(std::vector<T>& v) : items(v) {}
        size_t Size() const override { return items.size(); }
        void Resize(size_t size) override { items.resize(size); }
        // Going back through the call operator, not Visit, lets elements be enums, records,
        // references or vectors themselves.
        void VisitElement(size_t index, FieldVisitor& visitor) override { visitor("", items[index]); }
    } adapter(value);
    Visit(name, adapter);
}

}  // namespace quill::engine
