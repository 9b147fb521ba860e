#pragma once

#include <string>

#include "platform/engine/field_visitor.h"

// One casino of the content-bundle list: its id and the file name of its bundle.
struct CasinoConfig {
    std::string casino_id;
    std::string asset_bundle_name;

    void Fields(quill::engine::FieldVisitor& v) {
        v("casino_id", casino_id);
        v("asset_bundle_name", asset_bundle_name);
    }
};
