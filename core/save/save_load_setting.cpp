/*
 * Derives a setting's file path from its runtime class, so renaming a class makes it look for
 * another file.
 */
#include "core/save/save_load_setting.h"

#include <typeinfo>

#include "core/framework/type_name.h"
#include "platform/storage/data_folders.h"

std::filesystem::path SaveLoadSetting::JsonPath() const {
    return quill::storage::DataFolders::Persistent() / (Quillamor::Frameworks::DottedTypeName(typeid(*this)) + ".txt");
}
