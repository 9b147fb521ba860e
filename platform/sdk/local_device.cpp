/*
 * Gives a local run a stable identifier and records what the game asks of its device. The
 * constructor loads the identifier file or, when there is none it can use, draws random bytes and
 * writes them as hex text. A file problem is logged and does not stop the launch. OpenURL stores
 * only URLs that pass the web check, and Quit just raises a flag for others to poll.
 */
#include "platform/sdk/local_device.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>

#include "platform/data/text.h"
#include "platform/engine/console.h"
#include "platform/sdk/device_probe.h"
#include "platform/storage/files.h"

namespace quill::sdk {
namespace {

using engine::Console;

constexpr size_t kIdentifierBytes = 16;

// Accepts exactly what NewIdentifier writes: 16 bytes as 32 lowercase hex digits. Uppercase digits
// are refused.
bool IsIdentifier(std::string_view text) {
    if (text.size() != kIdentifierBytes * 2) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewIdentifier() {
    unsigned char bytes[kIdentifierBytes];
    size_t filled = 0;
    // getrandom may fill only part of the buffer or be interrupted by a signal, so the loop asks
    // for the remainder until all 16 bytes are there.
    while (filled < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    if (filled < sizeof bytes) {
        // The kernel's source failed; the standard library's is the next best.
        std::random_device source;
        // Overwrites every byte, including those the kernel did fill.
        for (auto& b : bytes) b = static_cast<unsigned char>(source());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        // High half first: 0xa7 becomes "a7".
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

// A copy that is safe to put on one log line.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out) {
        // The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative and so
        // turn into "?".
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

// The identifier kept in `file`, restricting its permissions to the owner where they were wider.
std::optional<std::string> KeptIdentifier(const std::filesystem::path& file) {
    if (!storage::FileExists(file)) return std::nullopt;
    auto text = storage::ReadTextFile(file);
    if (!text) {
        Console::Error("Device identifier not readable: " + text.error());
        return std::nullopt;
    }
    // A line break added by an editor does not make the identifier another one.
    const std::string identifier(data::TrimBlanks(*text));
    if (!IsIdentifier(identifier)) {
        // Moving the bad file away keeps its content, since the caller then writes a new
        // identifier under the same name.
        auto aside = storage::MoveAside(file);
        Console::Error("Device identifier file " + file.string() + " is not an identifier; made a new one" +
                       (aside ? ", kept the old file as " + aside->string() : ""));
        return std::nullopt;
    }
    struct stat info {};
    // 077 selects the group and other bits: 0644 leaves 044 and is narrowed, 0600 leaves 0 and is
    // left alone.
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        Console::Warning("Device identifier file " + file.string() + " was readable by others; now owner-only");
        ::chmod(file.c_str(), 0600);
    }
    return identifier;
}

std::string LoadOrCreateIdentifier(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / LocalDevice::kIdentifierFile;
    if (auto kept = KeptIdentifier(file)) return *kept;
    std::string identifier = NewIdentifier();
    data::Status saved = storage::EnsureFolder(folder);
    if (saved) saved = storage::WriteFileAtomic(file, identifier, storage::FileAccess::OwnerOnly);
    // The new identifier is still returned and serves for this run.
    if (!saved) {
        Console::Error("Device identifier not kept, the next launch will have another: " + saved.error());
    }
    return identifier;
}

}  // namespace

LocalDevice::LocalDevice(const std::filesystem::path& persistentFolder)
    : _identifier(LoadOrCreateIdentifier(persistentFolder)), _info(ProbeLocalDevice()) {}

bool LocalDevice::OpenURL(std::string_view url) {
    if (!IsWebURL(url)) {
        Console::Warning("Open URL refused, not an absolute http or https URL: " + Printable(url));
        return false;
    }
    _lastOpenedURL = std::string(url);
    Console::Info("Open URL: " + std::string(url));
    return true;
}

void LocalDevice::Quit() {
    if (!_quitRequested) Console::Info("Application quit requested");
    _quitRequested = true;
}

}  // namespace quill::sdk
