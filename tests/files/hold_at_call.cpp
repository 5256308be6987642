// Runs a program under ptrace and numbers the system calls by which it can
// change what is on a disk: writes to files, syncs, renames, links, removals,
// truncations, creations, attribute, mode and owner changes. Its exit is the
// last of them, so that "after the last call" has a number too.
//
//   hold_at_call LOG 0 PROGRAM ARG...   runs PROGRAM to its end, one line
//                                       per call in LOG ("3 fsync 5")
//   hold_at_call LOG N PROGRAM ARG...   the same, but stops PROGRAM on
//                                       entering call N, before the kernel
//                                       runs it, and adds "held N ..." to LOG
//
// A held program stays stopped until this helper gets SIGTERM; it then kills
// the program and waits for its end, so that no file of it is open any more.
// Exit code: PROGRAM's own, or 3 for a program that ended before call N.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <set>
#include <string>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

bool createsOrTruncates(unsigned long long flags)
{
    return (flags & (O_CREAT | O_TRUNC)) || (flags & O_TMPFILE) == O_TMPFILE;
}

// The call's name when it may change a disk, else nothing. A write to the
// standard streams is output, not a change of a file.
const char* diskChange(const decltype(__ptrace_syscall_info::entry)& call)
{
    const auto nr = static_cast<long>(call.nr);
    const auto* args = call.args;
    switch (nr) {
    case SYS_write: case SYS_pwrite64: case SYS_writev: case SYS_pwritev: case SYS_pwritev2:
        if (args[0] <= 2)
            return nullptr;
        switch (nr) {
        case SYS_write: return "write";
        case SYS_pwrite64: return "pwrite64";
        case SYS_writev: return "writev";
        case SYS_pwritev: return "pwritev";
        default: return "pwritev2";
        }
    case SYS_openat:
        return createsOrTruncates(args[2]) ? "openat" : nullptr;
    case SYS_openat2:
        return "openat2";
    case SYS_ioctl:
        return args[1] == FS_IOC_SETFLAGS || args[1] == FICLONE || args[1] == FICLONERANGE ? "ioctl" : nullptr;
    case SYS_fsync: return "fsync";
    case SYS_fdatasync: return "fdatasync";
    case SYS_syncfs: return "syncfs";
    case SYS_sync: return "sync";
    case SYS_sync_file_range: return "sync_file_range";
    case SYS_renameat: return "renameat";
    case SYS_renameat2: return "renameat2";
    case SYS_linkat: return "linkat";
    case SYS_unlinkat: return "unlinkat";
    case SYS_mkdirat: return "mkdirat";
    case SYS_symlinkat: return "symlinkat";
    case SYS_ftruncate: return "ftruncate";
    case SYS_truncate: return "truncate";
    case SYS_fallocate: return "fallocate";
    case SYS_copy_file_range: return "copy_file_range";
    case SYS_fsetxattr: return "fsetxattr";
    case SYS_setxattr: return "setxattr";
    case SYS_lsetxattr: return "lsetxattr";
    case SYS_fremovexattr: return "fremovexattr";
    case SYS_removexattr: return "removexattr";
    case SYS_lremovexattr: return "lremovexattr";
    case SYS_fchmod: return "fchmod";
    case SYS_fchmodat: return "fchmodat";
    case SYS_fchown: return "fchown";
    case SYS_fchownat: return "fchownat";
    case SYS_utimensat: return "utimensat";
#ifdef SYS_open
    case SYS_open:
        return createsOrTruncates(args[1]) ? "open" : nullptr;
    case SYS_creat: return "creat";
    case SYS_rename: return "rename";
    case SYS_link: return "link";
    case SYS_unlink: return "unlink";
    case SYS_rmdir: return "rmdir";
    case SYS_mkdir: return "mkdir";
    case SYS_chmod: return "chmod";
    case SYS_chown: return "chown";
    case SYS_lchown: return "lchown";
#endif
    case SYS_exit_group: return "exit_group";
    default: return nullptr;
    }
}

// A string of the program's memory, as far as its first NUL.
std::string stringAt(pid_t pid, unsigned long long address)
{
    char buffer[4096] = {};
    const std::string mem = "/proc/" + std::to_string(pid) + "/mem";
    const int fd = open(mem.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || address == 0)
        return fd < 0 ? "?" : "";
    const ssize_t got = pread(fd, buffer, sizeof buffer - 1, static_cast<off_t>(address));
    close(fd);
    return got > 0 ? std::string(buffer, strnlen(buffer, static_cast<size_t>(got))) : "?";
}

std::string fdPath(pid_t pid, unsigned long long fd)
{
    if (static_cast<int>(fd) == AT_FDCWD)
        return ".";
    char target[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    const ssize_t got = readlink(link.c_str(), target, sizeof target);
    return got > 0 ? std::string(target, static_cast<size_t>(got)) : "fd " + std::to_string(fd);
}

// What a call works on, for a reader of the log: the file behind its
// descriptor, or the names it gives.
std::string subject(pid_t pid, const decltype(__ptrace_syscall_info::entry)& call)
{
    const auto* args = call.args;
    switch (static_cast<long>(call.nr)) {
    case SYS_exit_group:
        return std::to_string(args[0]);
    case SYS_copy_file_range:
        return fdPath(pid, args[2]);
    case SYS_openat: case SYS_openat2: case SYS_unlinkat: case SYS_mkdirat: case SYS_fchmodat:
    case SYS_fchownat: case SYS_utimensat:
        return fdPath(pid, args[0]) + " " + stringAt(pid, args[1]);
    case SYS_renameat: case SYS_renameat2: case SYS_linkat:
        return fdPath(pid, args[0]) + " " + stringAt(pid, args[1]) + " -> " + stringAt(pid, args[3]);
    case SYS_symlinkat:
        return stringAt(pid, args[0]) + " -> " + stringAt(pid, args[2]);
    case SYS_truncate: case SYS_setxattr: case SYS_lsetxattr: case SYS_removexattr: case SYS_lremovexattr:
        return stringAt(pid, args[0]);
#ifdef SYS_open
    case SYS_open: case SYS_creat: case SYS_unlink: case SYS_rmdir: case SYS_mkdir: case SYS_chmod:
    case SYS_chown: case SYS_lchown:
        return stringAt(pid, args[0]);
    case SYS_rename: case SYS_link:
        return stringAt(pid, args[0]) + " -> " + stringAt(pid, args[1]);
#endif
    default:
        return fdPath(pid, args[0]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: hold_at_call LOG N PROGRAM [ARG...]\n");
        return 2;
    }
    FILE* log = std::fopen(argv[1], "w");
    if (!log) {
        std::perror(argv[1]);
        return 2;
    }
    const long holdAt = std::strtol(argv[2], nullptr, 10);

    struct sigaction stop {};
    stop.sa_handler = requestStop; // no SA_RESTART: a stop ends the wait below
    sigaction(SIGTERM, &stop, nullptr);

    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // EXITKILL: a helper that dies takes its program with it, never lets it run on.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);

    // The program makes no threads or children: one task, numbered in order.
    long counted = 0;
    bool held = false;
    while (true) {
        if (stopRequested) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
            }
            return 128 + SIGKILL;
        }
        if (held) {
            // A short sleep rather than pause(): a stop that came just
            // before it would leave pause() waiting for ever.
            usleep(10000);
            continue;
        }
        if (waitpid(child, &status, 0) == -1) {
            if (errno == EINTR)
                continue; // a stop request, handled above
            return 2;
        }
        if (WIFEXITED(status))
            return counted < holdAt ? 3 : WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            return 128 + WTERMSIG(status);
        int signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info {};
            ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
            const char* name = info.op == PTRACE_SYSCALL_INFO_ENTRY ? diskChange(info.entry) : nullptr;
            if (name) {
                ++counted;
                const bool holdHere = counted == holdAt;
                std::fprintf(log, "%s%ld %s %s\n", holdHere ? "held " : "", counted, name,
                             subject(child, info.entry).c_str());
                std::fflush(log);
                if (holdHere) {
                    held = true;
                    continue;
                }
            }
        } else if (status >> 16 == 0) {
            signal = WSTOPSIG(status); // the program's own signal, not a ptrace event
        }
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
    }
}
