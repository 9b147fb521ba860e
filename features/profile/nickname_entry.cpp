#include "features/profile/nickname_entry.h"

#include <algorithm>

#include "platform/data/utf8.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string CleanNickname(std::string_view typed) {
    std::string kept;
    for (char c : typed)
        if (!IsControl(static_cast<unsigned char>(c))) kept += c;
    return std::string(quill::data::Utf8Prefix(kept, Quillamor::Mgrs::PlayerMgr::kNameLength));
}

bool IsBlankName(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || IsControl(static_cast<unsigned char>(c)); });
}

}  // namespace Quillamor::UIs
