/*
 * Describes the Linux machine it runs on from /proc, /sys, /etc/os-release and system calls.
 * ProbeLocalDevice reads the sources and fills the result; the helpers cut single values out of
 * the text. A source that cannot be read yields empty text, which leads to a substitute value or
 * to 0 for unknown, so a probe does not fail as a whole.
 */
#include "platform/sdk/device_probe.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <string_view>
#include <thread>

#include "platform/data/text.h"
#include "platform/data/try_parse.h"
#include "platform/storage/files.h"

namespace quill::sdk {
namespace {

std::string ReadOr(const char* file, std::string fallback = {}) {
    auto text = storage::ReadTextFile(file);
    return text ? std::move(text).value() : fallback;
}

// The value of the first "key: value" or key=value line for `key` (/proc/cpuinfo, /proc/meminfo,
// /etc/os-release), without surrounding blanks and quotes.
std::string ValueOf(std::string_view text, std::string_view key, char separator) {
    // Blanks around the key are trimmed before comparing, which matches lines padded with tabs.
    // Only the first separator splits, so the value may contain more of them.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t split = line.find(separator);
        if (split == std::string_view::npos || data::TrimBlanks(line.substr(0, split)) != key) continue;
        std::string_view value = data::TrimBlanks(line.substr(split + 1));
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

// The leading whole number of a text such as "2596.120" or "24678060 kB".
int64_t LeadingNumber(std::string_view text) {
    // Stops at the first character that is not a digit: "2596.120" gives 2596. A sign is not
    // accepted.
    size_t digits = 0;
    while (digits < text.size() && data::IsDigit(text[digits])) ++digits;
    int64_t value = 0;
    data::TryParse(text.substr(0, digits), value);
    return value;
}

int SystemMemoryMB() {
    if (int64_t kb = LeadingNumber(ValueOf(ReadOr("/proc/meminfo"), "MemTotal", ':')); kb > 0) {
        // The file counts in kB: 24678060 / 1024 gives 24099, rounded down.
        return static_cast<int>(kb / 1024);
    }
    // sysconf returns -1 on failure, hence the checks below. The product is formed in 64 bits:
    // 4194304 pages of 4096 bytes give 16384 MB.
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024)) : 0;
}

int ProcessorFrequencyMHz(const std::string& cpuinfo) {
    if (int64_t mhz = LeadingNumber(ValueOf(cpuinfo, "cpu MHz", ':')); mhz > 0) return static_cast<int>(mhz);
    // This file holds kHz, so 3600000 becomes 3600. If it is missing too, the result is 0.
    return static_cast<int>(LeadingNumber(ReadOr("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")) / 1000);
}

// Gives "product (vendor)", the product alone without a vendor, or the machine architecture when
// no product name is known.
std::string Model(const std::string& machine) {
    const std::string product = std::string(data::TrimBlanks(ReadOr("/sys/devices/virtual/dmi/id/product_name")));
    const std::string vendor = std::string(data::TrimBlanks(ReadOr("/sys/devices/virtual/dmi/id/sys_vendor")));
    if (product.empty()) return machine;
    return vendor.empty() ? product : product + " (" + vendor + ")";
}

}  // namespace

DeviceInfo ProbeLocalDevice() {
    utsname names{};
    const bool named = ::uname(&names) == 0;
    const std::string system = named ? names.sysname : "Linux";
    const std::string machine = named ? names.machine : "unknown";
    const std::string cpuinfo = ReadOr("/proc/cpuinfo");

    DeviceInfo info;
    info.type = DeviceType::Desktop;
    info.model = Model(machine);
    std::string os = system + (named ? std::string(" ") + names.release : std::string());
    if (std::string pretty = ValueOf(ReadOr("/etc/os-release"), "PRETTY_NAME", '='); !pretty.empty()) os += " " + pretty;
    info.operatingSystem = os;
    info.processorType = ValueOf(cpuinfo, "model name", ':');
    // Some architectures, ARM among them, often have no "model name" line.
    if (info.processorType.empty()) info.processorType = machine;
    // hardware_concurrency may return 0 when the count is unknown.
    info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    info.processorFrequencyMHz = ProcessorFrequencyMHz(cpuinfo);
    info.systemMemoryMB = SystemMemoryMB();
    // A headless run has no graphics adapter to ask; graphicsMemoryMB stays 0.
    return info;
}

}  // namespace quill::sdk
