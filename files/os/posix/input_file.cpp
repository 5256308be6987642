#include "files/os/file_system.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>

namespace hueloom::os {

struct InputFile::Impl {
    posix::Descriptor file;
    FileIdentity identity;
};

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;

Status InputFile::open(const Path& path)
{
    // Looked at before opening: opening a device can rewind a tape or hang
    // up a modem. The kernel follows links, never a text rule.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return posix::failure(errno);
    if (!S_ISREG(status.st_mode))
        return posix::notRegular();
    // Non-blocking, in case a FIFO took the file's place since the look.
    posix::Descriptor file(
        posix::retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (!file.valid())
        return posix::failure(errno);
    if (::fstat(file.get(), &status) != 0)
        return posix::failure(errno);
    if (!S_ISREG(status.st_mode))
        return posix::notRegular();
    impl_->file = std::move(file);
    impl_->identity = posix::identityFrom(status);
    return {};
}

const FileIdentity& InputFile::identity() const
{
    return impl_->identity;
}

std::optional<std::size_t> InputFile::read(char* into, std::size_t capacity, Status& status)
{
    const ssize_t got = posix::retryInterrupted([&] { return ::read(impl_->file.get(), into, capacity); });
    if (got < 0) {
        status = posix::failure(errno);
        return std::nullopt;
    }
    return std::size_t(got);
}

} // namespace hueloom::os
