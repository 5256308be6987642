#include "files/os/file_system.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>

namespace hueloom::os {

struct InputFile::Impl {
    win32::FileHandle file;
    FileIdentity identity;
};

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;

Status InputFile::open(const Path& path)
{
    impl_->file.close();
    if (win32::isFolder(path.native()))
        return win32::notRegular();
    // Others may go on reading, writing, renaming or deleting the file: the
    // identity taken here tells later whether they did.
    win32::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid())
        return win32::lastErrorStatus();
    if (Status kind = win32::checkDiskFile(file.get()); !kind.ok())
        return kind;
    const std::optional<FileIdentity> identity = win32::identityOfHandle(file.get());
    if (!identity)
        return win32::lastErrorStatus();
    impl_->file = std::move(file);
    impl_->identity = *identity;
    return {};
}

const FileIdentity& InputFile::identity() const
{
    return impl_->identity;
}

std::optional<std::size_t> InputFile::read(char* into, std::size_t capacity, Status& status)
{
    // ReadFile takes at most 4 GiB less one byte at a time.
    const DWORD wanted = DWORD(std::min<std::size_t>(capacity, 0x7fffffff));
    DWORD got = 0;
    if (!ReadFile(impl_->file.get(), into, wanted, &got, nullptr)) {
        status = win32::lastErrorStatus();
        return std::nullopt;
    }
    return got;
}

} // namespace hueloom::os
