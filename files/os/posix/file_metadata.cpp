/*
 * Carries the owner, mode, extended attributes and inode flags of an old file over to its
 * replacement, working on open descriptors. readMetadata fills a KeptMetadata, and checkRestorable
 * judges from it whether the set-id bits and the capability could be given back.
 * applyBeforeContent then puts on everything but those two, and applyAfterContent adds them once
 * the content is written. An attribute that cannot be read does not fail the reading: it clears
 * `complete`, and applyBeforeContent refuses such a record.
 */
#include "files/os/posix/file_metadata.h"

#include "files/os/posix/posix_support.h"

#include <algorithm>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <vector>

namespace hueloom::os::posix {
namespace {

constexpr const char* kCapabilityAttribute = "security.capability";

// The flags chattr sets, but for immutable and append-only (such a file is
// not written at all) and those the file system keeps for itself (extents,
// encryption, inline data, verity, case folding).
constexpr int kCopiedFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                             FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_DIRSYNC_FL | FS_TOPDIR_FL |
                             FS_NOCOW_FL | FS_DAX_FL | FS_PROJINHERIT_FL;

// Errors that mean there are no inode flags here to keep, as opposed to flags that exist but could
// not be read.
bool noSuchSupport(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOTTY || error == ENOSYS || error == EINVAL;
}

Status listAttributes(int fd, std::vector<std::string>& names)
{
    std::vector<char> list;
    ssize_t size = 0;
    // The size is asked for first and the list fetched second. Names added in between make the
    // second call fail with ERANGE, and both are then done again.
    do {
        size = ::flistxattr(fd, nullptr, 0);
        // A file system without extended attributes counts as a file that has none.
        if (size < 0)
            return errno == ENOTSUP ? Status{} : failure(errno);
        list.resize(std::size_t(size));
        size = ::flistxattr(fd, list.data(), list.size());
    } while (size < 0 && errno == ERANGE);
    if (size < 0)
        return failure(errno);
    // The names lie end to end, each closed by a null byte: from "user.a" the next one starts 7
    // bytes on.
    for (const char* name = list.data(); name < list.data() + size; name += std::strlen(name) + 1)
        names.emplace_back(name);
    return {};
}

// Changed when the attribute was removed since it was listed.
Status readAttribute(int fd, const std::string& name, std::string& value)
{
    const auto failed = [] {
        return errno == ENODATA ? Status::of(Status::Changed) : failure(errno);
    };
    ssize_t length = 0;
    do {
        length = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (length < 0)
            return failed();
        value.resize(std::size_t(length));
        length = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    } while (length < 0 && errno == ERANGE);
    if (length < 0)
        return failed();
    // The value may have shrunk between the two calls, so it is cut to the bytes really read.
    value.resize(std::size_t(length));
    return {};
}

Status copyAttributes(int to, const std::map<std::string, std::string>& wanted)
{
    std::vector<std::string> present;
    if (Status listed = listAttributes(to, present); !listed.ok())
        return listed;
    // Names already on the new file but not wanted are removed, a capability among them, as that
    // is never in `wanted`. ENODATA means someone else removed the name first.
    for (const std::string& name : present)
        if (!wanted.contains(name) && ::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA)
            return failure(errno);
    for (const auto& [name, value] : wanted)
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
            return failure(errno);
    return {};
}

// Flags the new file took from its folder go as well.
Status copyFlags(int to, std::optional<int> wanted)
{
    int current = 0;
    // Where the flags cannot be read, that matters only if there are some to set.
    if (::ioctl(to, FS_IOC_GETFLAGS, &current) != 0)
        return wanted.value_or(0) == 0 ? Status{} : failure(errno);
    // Bits outside kCopiedFlags stay as the file system set them. With extents and
    // no-copy-on-write set now and only no-atime wanted, the result is extents and no-atime.
    int next = (current & ~kCopiedFlags) | wanted.value_or(0);
    if (next == current)
        return {};
    if (::ioctl(to, FS_IOC_SETFLAGS, &next) != 0 || ::ioctl(to, FS_IOC_GETFLAGS, &current) != 0)
        return failure(errno);
    // A file system may accept the call and still leave a flag out, so the flags read back decide.
    if ((current & kCopiedFlags) != (next & kCopiedFlags))
        return Status::of(Status::InodeFlagNotCopied);
    return {};
}

bool hasCapability(int capability)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    // The sets come in words of 32 bits: capability 31 is bit 31 of word 0, and 33 would be bit 1
    // of word 1.
    return ::syscall(SYS_capget, &header, data) == 0 &&
           (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

bool inGroup(gid_t group)
{
    // Asked separately, as getgroups need not list the effective group.
    if (::getegid() == group)
        return true;
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(int(groups.size()), groups.data());
    return count > 0 && std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

// As the kernel decides a chmod: the owner or CAP_FOWNER may; the group bit
// also needs the file's group or CAP_FSETID, else it is dropped silently.
bool maySetIdBits(const struct stat& status)
{
    const bool mayChangeMode = ::geteuid() == status.st_uid || hasCapability(CAP_FOWNER);
    const bool mayKeepGroupBit =
        (status.st_mode & S_ISGID) == 0 || inGroup(status.st_gid) || hasCapability(CAP_FSETID);
    return mayChangeMode && mayKeepGroupBit;
}

} // namespace

Status readMetadata(int oldFd, KeptMetadata& kept)
{
    if (::fstat(oldFd, &kept.status) != 0)
        return failure(errno);
    std::vector<std::string> names;
    // A failed listing is not an error of this call; the record is only marked incomplete.
    kept.complete = listAttributes(oldFd, names).ok();
    for (const std::string& name : names) {
        std::string value;
        if (const Status read = readAttribute(oldFd, name, value); !read.ok()) {
            // An attribute removed since the listing is no longer part of the old file, so nothing
            // is missing without it.
            if (read.code != Status::Changed)
                kept.complete = false;
            continue;
        }
        // Kept apart because a write clears it: it has to be set after the content, not with the
        // others.
        if (name == kCapabilityAttribute)
            kept.capability = std::move(value);
        else
            kept.attributes.emplace(name, std::move(value));
    }
    int flags = 0;
    if (::ioctl(oldFd, FS_IOC_GETFLAGS, &flags) == 0)
        kept.flags = flags & kCopiedFlags;
    else if (!noSuchSupport(errno))
        kept.complete = false;
    return {};
}

Status checkRestorable(const KeptMetadata& kept)
{
    if ((kept.status.st_mode & (S_ISUID | S_ISGID)) != 0 && !maySetIdBits(kept.status))
        return Status::of(Status::SetIdBitsWouldBeLost);
    if (kept.capability && !hasCapability(CAP_SETFCAP))
        return Status::of(Status::CapabilitiesWouldBeLost);
    return {};
}

Status applyBeforeContent(int newFd, const KeptMetadata& kept)
{
    if (!kept.complete)
        return Status::of(Status::AttributesUnreadable);
    const struct stat& old = kept.status;
    // The owner first: a change of owner clears set-id bits and capabilities.
    if (::fchown(newFd, old.st_uid, old.st_gid) != 0)
        return failure(errno);
    if (Status copied = copyAttributes(newFd, kept.attributes); !copied.ok())
        return copied;
    if (Status copied = copyFlags(newFd, kept.flags); !copied.ok())
        return copied;
    // Follows the attributes because setting an access ACL can change the mode as well. An old
    // mode of 04755 becomes 0755 here; the sticky bit stays.
    const mode_t mode = old.st_mode & 07777 & ~(S_ISUID | S_ISGID);
    if (::fchmod(newFd, mode) != 0)
        return failure(errno);
    struct stat now {};
    if (::fstat(newFd, &now) != 0)
        return failure(errno);
    // Success of the calls is not enough: some file systems accept a change of owner or mode
    // without carrying it out.
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid || (now.st_mode & 07777) != mode)
        return Status::of(Status::OwnerNotGiven);
    return {};
}

Status applyAfterContent(int fd, const KeptMetadata& kept)
{
    const mode_t mode = kept.status.st_mode & 07777;
    if ((mode & (S_ISUID | S_ISGID)) == 0 && !kept.capability)
        return {};
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return failure(errno);
    // Unchanged where the writer may keep them (CAP_FSETID): no chmod then.
    if ((now.st_mode & 07777) != mode && (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0))
        return failure(errno);
    // The kernel can drop the set-group-id bit from a chmod that succeeds, which shows only in the
    // mode read back.
    if ((now.st_mode & 07777) != mode)
        return Status::of(Status::SetIdBitsNotGivenBack);
    if (kept.capability &&
        ::fsetxattr(fd, kCapabilityAttribute, kept.capability->data(), kept.capability->size(), 0) != 0)
        return failure(errno);
    if (::fsync(fd) != 0)
        return failure(errno);
    return {};
}

} // namespace hueloom::os::posix
