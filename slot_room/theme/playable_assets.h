#pragma once

#include "platform/engine/asset.h"

namespace Quillamor::Mgrs {

// A bundle's assets in the form the room plays and shows them: each sprite's data as a UI sprite of
// its size, each clip's data as an audio clip with its samples mixed to one channel, every other
// asset as it is, all under their packed names.
quill::engine::AssetLibrary PlayableAssets(const quill::engine::AssetLibrary& bundled);

}  // namespace Quillamor::Mgrs
