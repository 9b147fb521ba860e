/*
 * Reads, replaces, moves and removes whole files through POSIX calls, with Describe turning errno
 * into the error text. Both readers share ReadWhole, and both WriteFileAtomic overloads share
 * WriteAtomic, which goes through a temporary file, fsync, close and rename in that order.
 * FileDescriptor owns each open descriptor, so early returns close it too.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quill::storage {
namespace {

using data::Result;
using data::Status;

// Takes the error number as an argument, so errno is read before the string building here can
// change it.
std::string Describe(const std::filesystem::path& file, std::string_view what, int error) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    // Closes now and reports whether the close (the last chance for a write error) succeeded.
    bool Close() {
        // Forgets the descriptor before closing it, so the destructor does not close that number
        // again, even when this close fails; by then it could belong to another file.
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

template <class Bytes>
Result<Bytes> ReadWhole(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return Result<Bytes>::Fail(Describe(file, "cannot open", errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return Result<Bytes>::Fail(Describe(file, "cannot inspect", errno));
    // open() accepts a folder for reading, so a folder is turned away here.
    if (!S_ISREG(info.st_mode)) return Result<Bytes>::Fail("not a regular file: " + file.string());
    Bytes bytes;
    // The size is only a hint: files under /proc report 0 and still have contents.
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t used = 0;
    while (true) {
        // There must be room left, since a read of zero bytes returns 0 and would pass for the end
        // of the file. The extra byte in the first size keeps it above 0, so doubling works, and
        // spares a resize when the size was right: a 10-byte file gets 11 bytes, one read gives 10
        // and the next gives 0.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Result<Bytes>::Fail(Describe(file, "cannot read", errno));
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    bytes.resize(used);
    return Result<Bytes>::Ok(std::move(bytes));
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write() may take only part of the data, so the loop moves on by what was taken.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // Makes the rename itself durable; a folder that cannot be synced still has the new file.
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

Status WriteAtomic(const std::filesystem::path& file, const char* data, size_t size, FileAccess access) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Staying in the same folder keeps both names on one file system, as rename() needs. For
    // "a/b.json" the pattern is "a/.b.json.tmp-XXXXXX", and mkstemp overwrites the X's in place.
    std::string name = ".";
    name += file.filename().string();
    name += ".tmp-XXXXXX";
    std::string temporary = (folder / name).string();
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) return Status::Fail(Describe(folder, "cannot create a temporary file in", errno));
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    // fchmod sets the exact mode whatever the umask. The chain stops at the first failure, so
    // errno on the next line is that step's. The fsync comes before the rename so that the final
    // name does not point to contents still waiting to reach the disk.
    const bool written = ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), data, size) && ::fsync(fd.get()) == 0;
    const int writeError = errno;
    if (!written || !fd.Close()) {
        // When the writing succeeded the failure is the close's, so its errno counts. It is saved
        // before unlink can change it.
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return Status::Fail(Describe(file, "cannot write", error));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Status::Fail(Describe(file, "cannot replace", error));
    }
    SyncFolder(folder);
    return Status::Ok();
}

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

Result<std::vector<uint8_t>> ReadBinaryFile(const std::filesystem::path& file) {
    return ReadWhole<std::vector<uint8_t>>(file);
}

Status WriteFileAtomic(const std::filesystem::path& file, std::string_view contents, FileAccess access) {
    return WriteAtomic(file, contents.data(), contents.size(), access);
}

Status WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> contents, FileAccess access) {
    return WriteAtomic(file, reinterpret_cast<const char*>(contents.data()), contents.size(), access);
}

bool FileExists(const std::filesystem::path& file) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts; an error of stat gives false.
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Status RemoveFile(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return Status::Ok();
    return Status::Fail(Describe(file, "cannot remove", errno));
}

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    struct stat taken {};
    // lstat also sees a link whose target is gone, so that name counts as taken. With ".corrupt"
    // and ".corrupt.1" present, the loop ends at ".corrupt.2".
    for (int n = 1; ::lstat(aside.c_str(), &taken) == 0; ++n) {
        aside = file;
        aside += ".corrupt." + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        return Result<std::filesystem::path>::Fail(Describe(file, "cannot move aside", errno));
    }
    return Result<std::filesystem::path>::Ok(aside);
}

std::string MoveAsideForLog(const std::filesystem::path& file) {
    auto aside = MoveAside(file);
    return aside ? "kept as " + aside->string() : "it could not be moved aside: " + aside.error();
}

Status EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Only the error code tells a failure: create_directories also returns false when the folder
    // was already there.
    if (error) return Status::Fail("cannot create folder " + folder.string() + ": " + error.message());
    return Status::Ok();
}

}  // namespace quill::storage
