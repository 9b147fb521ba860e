#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: the console kept quiet, a scratch folder for the file readers,
// and the check that turns a broken promise into a finding. Linking this library gives a target
// libFuzzer's start-up hook, which silences the engine console (a log line per input would slow
// the fuzzer tenfold) unless QUILL_FUZZ_LOG is set, as it is worth being when reproducing a finding.
namespace quill::fuzz {

// A broken promise of the code under test: prints `what` and aborts, so libFuzzer keeps the input
// as a crash.
void Require(bool holds, std::string_view what);

std::string_view Text(const uint8_t* data, size_t size);
// The parts of `text` between the `separator`s (one part when there is none).
std::vector<std::string_view> Split(std::string_view text, char separator);
std::span<const uint8_t> Bytes(std::string_view text);

// A fresh folder of this process under the temporary directory, removed at exit. The game's
// persistent and application data folders point into it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Empties the folder, so one input's files never meet the next input.
    void Clear() const;

private:
    std::filesystem::path _path;
};

// Writes `bytes` to `file`, creating its folder; aborts when it cannot (the machine, not the
// input, is at fault then).
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);
// Whether some file directly in `folder` holds exactly `bytes`: a damaged file set aside keeps
// what it held.
bool HoldsFileWith(const std::filesystem::path& folder, std::string_view bytes);

}  // namespace quill::fuzz
