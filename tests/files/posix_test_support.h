#pragma once

// Linux only: a real full disk on a small tmpfs, and another user through
// fork and setuid, for the tests of permission bits.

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

// Runs `attempt` as a user that file permission bits apply to: directly when
// not root, else in a child process switched to uid/gid 65534 (nobody).
// None when the switch is not possible. Give the files it touches to that
// user with giveToUnprivilegedOwner, so their modes decide either way.
std::optional<bool> runUnprivileged(const std::function<bool()>& attempt);
void giveToUnprivilegedOwner(const QString& path);

} // namespace hueloom::test
