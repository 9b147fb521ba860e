#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"

namespace quill::data {

// Reads a JSON object into a record member by member, the way server replies map onto records:
// - a member is found by name; a missing member or a JSON null leaves the field as it was (its
//   default);
// - a scalar is read as text: a string as is, a number or a boolean as its JSON text ("12",
//   "true"), since the server sometimes sends those where text is expected;
// - a value of the wrong kind (an object where text is expected, text where an array is) leaves the
//   field as it was and is reported.
// Nested readers report to the outermost one: Ok() tells whether the whole record fitted, and
// Problem() names the first member that did not, with its path ("assets[2].amount").
// Reading never throws.
class JsonReader {
public:
    // The value should be an object; anything else is reported.
    explicit JsonReader(const Json& value);
    // The reader points into the document, which must outlive it.
    explicit JsonReader(const Json&& value) = delete;
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool Ok() const { return Root()._problem.empty(); }
    const std::string& Problem() const { return Root()._problem; }

    // The member, or null when it is missing or JSON null.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool HasObject(std::string_view name) const;
    bool HasArray(std::string_view name) const;

    // The member as text, or `fallback` when it is missing or null; a member that is not a scalar
    // also gives `fallback` and is reported.
    std::string Text(std::string_view name, std::string_view fallback = {});

    void ReadText(std::string_view name, std::string& field);

    struct TextField {
        std::string_view name;
        std::string* field;
    };
    // ReadText for each of a record's text members: ReadTextFields({{"amount", &a.amount}, ...}).
    void ReadTextFields(std::initializer_list<TextField> fields) {
        for (const TextField& f : fields) ReadText(f.name, *f.field);
    }
    // An array of texts; a null element reads as "".
    void ReadTexts(std::string_view name, std::vector<std::string>& field);

    // A nested record: fill(JsonReader&, Record&) reads its members.
    template <class Record, class Fill>
    void ReadObject(std::string_view name, Record& record, Fill&& fill) {
        if (const Json* member = Expect(name, Json::value_t::object)) {
            JsonReader nested(*member, this, name, -1);
            fill(nested, record);
        }
    }

    // A nested record that exists only when the member does.
    template <class Record, class Fill>
    void ReadOptional(std::string_view name, std::optional<Record>& record, Fill&& fill) {
        if (const Json* member = Expect(name, Json::value_t::object)) {
            JsonReader nested(*member, this, name, -1);
            fill(nested, record.emplace());
        }
    }

    // An array of records, replacing the field's elements; a null element is a default record.
    template <class Record, class Fill>
    void ReadArray(std::string_view name, std::vector<Record>& records, Fill&& fill) {
        ReadElements(name, records, [&](const Json& element, Record& record, int index) {
            JsonReader nested(element, this, name, index);
            fill(nested, record);
        });
    }

private:
    JsonReader(const Json& value, JsonReader* parent, std::string_view name, int index);

    // Replaces `elements` with one per element of the array member; read(element, target, index)
    // fills each one that is not null.
    template <class Element, class ReadOne>
    void ReadElements(std::string_view name, std::vector<Element>& elements, ReadOne&& read) {
        const Json* member = Expect(name, Json::value_t::array);
        if (member == nullptr) return;
        elements.clear();
        elements.reserve(member->size());
        int index = 0;
        for (const Json& element : *member) {
            Element& target = elements.emplace_back();
            if (!element.is_null()) read(element, target, index);
            ++index;
        }
    }

    const JsonReader& Root() const;
    JsonReader& Root();
    // The member when it is present and of the wanted kind; reports one of another kind.
    const Json* Expect(std::string_view name, Json::value_t kind);
    void Report(std::string_view member, int index, std::string_view what);
    // "outer.member[index]" as a place in the outermost document.
    std::string Path() const;
    std::string MemberPath(std::string_view member, int index) const;

    const Json* _object;  // null when the value was not an object
    JsonReader* _parent = nullptr;
    std::string_view _name;  // this reader's member name in its parent
    int _index = -1;         // this reader's element index, when it reads an array element
    std::string _problem;    // the outermost reader's first problem
};

// The JSON text of a scalar: a string as is, a number or boolean as written in JSON. False for
// null, objects and arrays.
bool ScalarText(const Json& value, std::string& text);

}  // namespace quill::data
