#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/asset.h"

namespace quill::engine {

class AssetLibrary;
class GameObject;
class World;

// What the editor held as a prefab: an object tree with components and their field values.
//
//   { "name": "Popup", "active": true,
//     "transform": { "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1] },
//     "components": [ { "type": "Image", "fields": { "color": [1,1,1,1] } } ],
//     "children": [ ... ] }
//
// Field values: numbers, booleans and texts as JSON; vectors and colours as arrays; an object
// reference as a path of names from the template's root ("" is the root, "Panel/Close"), or of
// child indices after "#" ("#0/2"); a component reference as the object path plus "@Type"; an
// asset as its name; a list as an array; a nested record as an object. Where an object has several
// components of the referenced type, "@Type#n" names the n-th of them (from 0).
class Template : public Asset {
public:
    enum class Origin { Game, Bundle };

    Template(std::string name, nlohmann::json tree, Origin origin = Origin::Game)
        : Asset(std::move(name)), _tree(std::move(tree)), _origin(origin) {}
    const nlohmann::json& tree() const { return _tree; }
    // A template that came in a content bundle builds only the component types allowed there,
    // however it is instantiated.
    Origin origin() const { return _origin; }

    // Parses a template file's text; an error text (and nullptr) when it does not parse or is not
    // an object tree.
    static std::shared_ptr<Template> Parse(std::string name, std::string_view text, std::string* error);

private:
    nlohmann::json _tree;
    Origin _origin;
};

struct BuildOptions {
    bool fromBundle = false;              // only component types allowed in bundles
    const AssetLibrary* assets = nullptr;  // searched before the world's library
};

// Builds live objects from templates and copies live trees; used by World::Instantiate.
class TemplateBuilder {
public:
    // nullptr (with a log line) when the root is not an object.
    static GameObject* Build(World& world, const nlohmann::json& tree, GameObject* parent, const BuildOptions& options);
    // The description of a live tree, with references into the tree as index paths and references
    // out of it kept as they are.
    static nlohmann::json Describe(const GameObject& root);
};

}  // namespace quill::engine
