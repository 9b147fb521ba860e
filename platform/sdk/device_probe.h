#pragma once

#include "platform/sdk/device.h"

namespace quill::sdk {

// Reads what this machine says about itself (/proc, /sys, /etc/os-release, uname); every field
// that cannot be read keeps a fallback (the machine name from uname, or 0).
DeviceInfo ProbeLocalDevice();

}  // namespace quill::sdk
