/*
 * Reads a template's text from the content folder, parses it and adds it to the world's assets; a
 * failed read or parse is reported and gives null.
 */
#include "core/popups/content_template.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"

namespace Quillamor::Mgrs {

std::shared_ptr<quill::engine::Template> LoadContentTemplate(quill::engine::World& world, std::string_view name,
                                                             std::string_view relativePath) {
    const auto file = quill::storage::DataFolders::Application() / relativePath;
    auto text = quill::storage::ReadTextFile(file);
    if (!text.ok()) {
        quill::engine::Console::Error("Template '" + std::string(name) + "': " + text.error());
        return nullptr;
    }
    std::string error;
    std::shared_ptr<quill::engine::Template> loaded =
        quill::engine::Template::Parse(std::string(name), text.value(), &error);
    if (!loaded) {
        // The parser is given only the name and the text, so the file's path is added here.
        quill::engine::Console::Error("Template '" + std::string(name) + "' in " + file.string() + ": " + error);
        return nullptr;
    }
    // Reached only after a successful parse, so a failed load leaves the assets unchanged.
    world.assets().Add(loaded);
    return loaded;
}

}  // namespace Quillamor::Mgrs
