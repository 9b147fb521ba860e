#pragma once

#include <string_view>

namespace Quillamor::Mgrs {

// The music and effects switches as the preference store keeps them (1 on, 0 off, a missing key
// on). Without a preferences manager in the scene the switch reads on and is not kept, with an
// error line on the console.
bool LoadSoundSwitch(std::string_view key);
void SaveSoundSwitch(std::string_view key, bool isOn);

}  // namespace Quillamor::Mgrs
