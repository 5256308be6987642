#pragma once

// Linux only: a real full disk on a small tmpfs, a file system of its
// own, and another user through fork and setuid, for the tests of permission
// bits and attributes.

#include "files/os/checksum.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <optional>

namespace hueloom::test {

// A tmpfs of `bytes` mounted over a temporary folder, for a real full disk.
// Mounting needs root; `mounted()` says whether it worked, `why()` why not.
class SmallTmpfs {
public:
    explicit SmallTmpfs(std::size_t bytes);
    ~SmallTmpfs();
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path() const { return dir_.path(); }
    // Fills the file system, so that no further block can be written.
    void fill() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

// A small file system in an image, mounted over a temporary folder, whatever
// the machine's temporary folder is: by default ext4, which holds ACLs,
// capabilities and every inode flag; btrfs shares blocks between files.
// Needs root, mkfs.<type> and a loop device; `mounted()` says whether it
// worked, `why()` why not.
class DiskImage {
public:
    explicit DiskImage(const QString& type = "ext4", int megabytes = 32);
    ~DiskImage();
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path() const { return dir_.path(); }
    // Adds inode flags to a file (a path inside an ext4 image) with debugfs
    // while unmounted, for flags that need more privilege than the test has; an
    // empty text, or why not.
    QString addFlagsUnmounted(const QString& inside, int flags);

private:
    QString mount();

    QTemporaryDir imageDir_;
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

// Runs `attempt` as a user that file permission bits apply to: directly when
// not root, else in a child process switched to uid/gid 65534 (nobody).
// None when the switch is not possible. Give the files it touches to that
// user with giveToUnprivilegedOwner, so their modes decide either way.
std::optional<bool> runUnprivileged(const std::function<bool()>& attempt);
void giveToUnprivilegedOwner(const QString& path);

// A cut write in place of `target` as a save leaves it: its copies, each the
// content and the trailer that ties it to the file, owned by this user with
// mode 0600, and the mark on the file that names them (`stem`, a full path).
void plantCutSave(const QString& target, const QString& stem, const std::string& newContent,
                  const std::string& oldContent);
// One copy's bytes, as a save of `target` writes them.
std::string copyFor(const QString& target, bool isNew, const std::string& content,
                    os::Checksum::Kind sum = os::Checksum::Kind::Xxh3);
void markCut(const QString& target, const QString& stem);

} // namespace hueloom::test
