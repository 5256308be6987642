// Linux only: a save by the file's owner or by root keeps every attribute of
// the file, or, where this user could not give one back, writes nothing.
// Each case sets one attribute and compares all of them, as root sees them,
// before and after. They run on an ext4 image of their own where one can be
// mounted, else in the temporary folder, skipping what its file system lacks.

#include "files_test_support.h"
#include "posix_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace hueloom {
namespace {

using test::entriesOf;
using test::readBytes;
using test::writeBytes;

// A user named in ACLs, neither the saver nor the owner.
constexpr std::uint32_t kStranger = 1;

struct Attributes {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    std::map<std::string, std::string> extended;  // ACLs and capabilities among them
    std::optional<int> flags;
    bool operator==(const Attributes&) const = default;
};

void PrintTo(const Attributes& a, std::ostream* out)
{
    *out << "mode " << std::oct << a.mode << std::dec << ", owner " << a.owner << ':' << a.group << ", flags ";
    if (a.flags)
        *out << std::hex << *a.flags << std::dec;
    else
        *out << "none";
    *out << ", attributes";
    for (const auto& [name, value] : a.extended)
        *out << ' ' << name << '(' << value.size() << " bytes)";
}

Attributes attributesOf(const std::string& path)
{
    Attributes a;
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    a.mode = status.st_mode & 07777;
    a.owner = status.st_uid;
    a.group = status.st_gid;
    char names[4096];
    const ssize_t size = ::listxattr(path.c_str(), names, sizeof names);
    for (const char* name = names; size > 0 && name < names + size; name += std::strlen(name) + 1) {
        std::string value(1024, '\0');
        const ssize_t length = ::getxattr(path.c_str(), name, value.data(), value.size());
        EXPECT_GE(length, 0) << name;
        value.resize(std::size_t(std::max<ssize_t>(length, 0)));
        a.extended[name] = value;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0)
        a.flags = flags;
    ::close(file);
    return a;
}

std::string reasonOf(int error)
{
    return std::strerror(error);
}

struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id = ACL_UNDEFINED_ID;
};

// The kernel's form of an ACL, as setfacl writes it.
std::string aclBytes(std::initializer_list<AclEntry> entries)
{
    const posix_acl_xattr_header header{POSIX_ACL_XATTR_VERSION};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const AclEntry& e : entries) {
        const posix_acl_xattr_entry entry{e.tag, e.permissions, e.id};
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    return bytes;
}

// Where a case's file lies; `image` is null outside the ext4 image.
struct Place {
    std::string folder;
    std::string file;
    std::string inImage;  // the file's path inside the image
    test::DiskImage* image;
};

// Each gives one attribute: an empty text, or why it cannot be given here.
using Give = std::function<std::string(const Place&)>;

std::string setAttribute(const std::string& path, const char* name, const std::string& value)
{
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0
               ? std::string()
               : std::string("setting ") + name + " failed: " + reasonOf(errno);
}

std::string giveCapability(const Place& p)
{
    // cap_net_raw+ep
    vfs_cap_data capability{};
    capability.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
    capability.data[CAP_NET_RAW / 32].permitted = 1u << (CAP_NET_RAW % 32);
    return setAttribute(p.file, "security.capability",
                        std::string(reinterpret_cast<const char*>(&capability), XATTR_CAPS_SZ_2));
}

std::string giveSetIdBits(const Place& p)
{
    return ::chmod(p.file.c_str(), 06775) == 0 ? std::string() : reasonOf(errno);
}

std::string giveSetIdBitsWritableByAll(const Place& p)
{
    return ::chmod(p.file.c_str(), 06777) == 0 ? std::string() : reasonOf(errno);
}

// The folder hands every new file to a stranger; the file itself is 0640
// with no ACL, and must not become readable by the stranger.
std::string giveFolderDefaultAcl(const Place& p)
{
    if (::chmod(p.file.c_str(), 0640) != 0)
        return reasonOf(errno);
    return setAttribute(p.folder, "system.posix_acl_default",
                        aclBytes({{ACL_USER_OBJ, 7}, {ACL_USER, 7, kStranger}, {ACL_GROUP_OBJ, 5}, {ACL_MASK, 7},
                                  {ACL_OTHER, 0}}));
}

// An ACL of the file's own, in a folder whose default ACL differs.
std::string giveAccessAcl(const Place& p)
{
    if (const std::string why = giveFolderDefaultAcl(p); !why.empty())
        return why;
    return setAttribute(p.file, "system.posix_acl_access",
                        aclBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 4, kStranger}, {ACL_GROUP_OBJ, 4}, {ACL_MASK, 4},
                                  {ACL_OTHER, 0}}));
}

std::string addFlags(const std::string& path, int added)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool given = file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= added;
    given = given && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    const int error = errno;
    ::close(file);
    return given ? std::string() : "this file system takes no d, A or S flag: " + reasonOf(error);
}

// chattr +d +A +S
std::string giveInodeFlags(const Place& p)
{
    return addFlags(p.file, FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL);
}

// The folder hands these flags to every new file; the file has none.
std::string giveFolderInodeFlags(const Place& p)
{
    return addFlags(p.folder, FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL);
}

// chattr +j needs CAP_SYS_RESOURCE; a new file of a user without it cannot
// have the flag, so only a write in place keeps it.
std::string giveJournalDataFlag(const Place& p)
{
    if (!p.image)
        return "the journal-data flag is set through an ext4 image, and none is mounted";
    return p.image->addFlagsUnmounted(QString::fromStdString(p.inImage), FS_JOURNAL_DATA_FL).toStdString();
}

// Files belong to an unprivileged user; another user may write but not own.
enum class Saver { Owner, Root, AnotherUser };

struct Case {
    const char* name;
    Give give;
    Saver saver;
    bool hardLinked = false;  // the save writes in place
    bool refused = false;     // the saver could not give the attribute back
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class KeptAttributes : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { image = std::make_unique<test::DiskImage>(); }
    static void TearDownTestSuite() { image.reset(); }

    static inline std::unique_ptr<test::DiskImage> image;
    QTemporaryDir fallback;
};

TEST_P(KeptAttributes, ASaveKeepsTheAttributeOrWritesNothing)
{
    const Case& c = GetParam();
    const bool root = ::geteuid() == 0;
    if (c.saver != Saver::Owner && !root)
        GTEST_SKIP() << "needs root, to save as a user other than the owner";
    const bool onImage = image->mounted();
    if (!onImage) {
        ASSERT_EQ(::chmod(QFile::encodeName(fallback.path()).constData(), 0755), 0);
    }
    Place place;
    place.image = onImage ? image.get() : nullptr;
    const std::string base = onImage ? image->path().toStdString() : fallback.path().toStdString();
    place.folder = base + "/" + c.name;
    place.file = place.folder + "/game.cfg";
    place.inImage = std::string(c.name) + "/game.cfg";
    const QString folder = QString::fromStdString(place.folder);
    const QString file = QString::fromStdString(place.file);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(file, "a=1\r\nname=old\r\n");
    QStringList names{"game.cfg"};
    if (c.hardLinked) {
        ASSERT_EQ(::link(place.file.c_str(), (place.folder + "/link.cfg").c_str()), 0);
        names << "link.cfg";
    }
    // Before the attribute: a change of owner clears some.
    test::giveToUnprivilegedOwner(folder);
    if (c.saver != Saver::AnotherUser)
        test::giveToUnprivilegedOwner(file);
    if (const std::string why = c.give(place); !why.empty())
        GTEST_SKIP() << why << (onImage ? "" : " (no ext4 image: " + image->why().toStdString() + ")");
    const Attributes before = attributesOf(place.file);

    const auto save = [&] {
        const test::CliRun r = test::runCli({"set", place.file, "Bob"});
        return c.refused ? r.code == 1 && r.err.find("would be lost: this user may not set them") != std::string::npos
                         : r.code == 0;
    };
    const std::optional<bool> asExpected = c.saver == Saver::Root ? save() : test::runUnprivileged(save);
    ASSERT_TRUE(asExpected.has_value()) << "cannot switch to an unprivileged user";
    EXPECT_TRUE(*asExpected) << (c.refused ? "not refused with the reason" : "not saved");
    EXPECT_EQ(readBytes(file), c.refused ? "a=1\r\nname=old\r\n" : "a=1\r\nname=Bob\r\n");
    EXPECT_EQ(attributesOf(place.file), before);
    EXPECT_EQ(entriesOf(folder), names);
    if (c.hardLinked) {
        EXPECT_EQ(readBytes(folder + "/link.cfg"), readBytes(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachAttribute, KeptAttributes,
    testing::Values(Case{"CapabilityByRoot", giveCapability, Saver::Root},
                    Case{"CapabilityOfAHardLinkedFileByRoot", giveCapability, Saver::Root, true},
                    Case{"CapabilityByItsOwner", giveCapability, Saver::Owner, false, true},
                    Case{"SetIdBitsByItsOwner", giveSetIdBits, Saver::Owner},
                    Case{"SetIdBitsOfAHardLinkedFileByItsOwner", giveSetIdBits, Saver::Owner, true},
                    Case{"SetIdBitsByRoot", giveSetIdBits, Saver::Root},
                    Case{"SetIdBitsByAnotherUser", giveSetIdBitsWritableByAll, Saver::AnotherUser, false, true},
                    Case{"FolderDefaultAclByItsOwner", giveFolderDefaultAcl, Saver::Owner},
                    Case{"FolderDefaultAclByRoot", giveFolderDefaultAcl, Saver::Root},
                    Case{"AccessAclByItsOwner", giveAccessAcl, Saver::Owner},
                    Case{"AccessAclByRoot", giveAccessAcl, Saver::Root},
                    Case{"InodeFlagsByItsOwner", giveInodeFlags, Saver::Owner},
                    Case{"InodeFlagsByRoot", giveInodeFlags, Saver::Root},
                    Case{"FolderInodeFlagsByItsOwner", giveFolderInodeFlags, Saver::Owner},
                    Case{"FolderInodeFlagsByRoot", giveFolderInodeFlags, Saver::Root},
                    Case{"JournalDataFlagByItsOwner", giveJournalDataFlag, Saver::Owner},
                    Case{"JournalDataFlagByRoot", giveJournalDataFlag, Saver::Root}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hueloom
