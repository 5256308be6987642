#pragma once

#include "files/os/file_system.h"
#include "files/os/system_file.h"

#include <cerrno>
#include <memory>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace hueloom::os::posix {

inline Status failure(int error)
{
    return Status::failed(std::string(std::strerror(error)));
}

inline Status folderNotSynced(int error)
{
    return Status::folderNotSynced(std::strerror(error));
}

inline Status notRegular()
{
    return Status::of(Status::NotRegular);
}

inline FileIdentity identityFrom(const struct stat& status)
{
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::uint64_t(status.st_size),
            std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            std::int64_t(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}

inline FolderEntry entryFrom(const struct stat& status)
{
    FolderEntry entry;
    entry.exists = true;
    entry.link = S_ISLNK(status.st_mode);
    entry.regular = S_ISREG(status.st_mode);
    entry.ownedByUser = status.st_uid == ::geteuid();
    entry.ownedByRoot = status.st_uid == 0;
    entry.owner = status.st_uid;
    entry.othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    entry.links = std::uint64_t(status.st_nlink);
    entry.identity = identityFrom(status);
    return entry;
}

// The identity of the file `fd` has open.
inline Status identify(int fd, FileIdentity& identity)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failure(errno);
    identity = identityFrom(status);
    return {};
}

// Why a file, opened without following a link, is not the player's own.
inline Status ownFileFault(const struct stat& file)
{
    if (S_ISLNK(file.st_mode))
        return Status::of(Status::OwnFileIsLink);
    // None at all: replaced and removed since it was opened, which the
    // caller tells by the name leading elsewhere, and opens that instead.
    if (file.st_nlink > 1)
        return Status::of(Status::OwnFileHasOtherNames);
    if (file.st_uid != ::geteuid())
        return Status::of(Status::OwnFileOwnedByOther);
    return {};
}

inline bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A signal that interrupts a call is not a failure of the call.
template <class Call>
auto retryInterrupted(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

// All of `bytes` at the descriptor's position, however the system splits them.
inline Status writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = retryInterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (wrote < 0)
            return failure(errno);
        bytes.remove_prefix(std::size_t(wrote));
    }
    return {};
}

// Closes on destruction; close() reports what a deferred write error became.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // 0, or the errno of a failed close.
    int close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        // Linux closes the descriptor even when interrupted.
        return result == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int fd_ = -1;
};

// The file held by a descriptor, for the protocols above the seam.
std::unique_ptr<SystemFile> systemFileOf(Descriptor file);
// The same, to write into; it has no name of ours to rename or remove.
std::unique_ptr<WritableFile> writableFileOf(Descriptor file);
// The descriptor of a file opened on this side.
int descriptorOf(SystemFile& file);

} // namespace hueloom::os::posix
