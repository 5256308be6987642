// Preloaded into a save by the power-cut test, to show that the test notices
// a saver that forces less to the disk than it should. SKIP_SYNCS_OF says
// which syncs return at once, done: "files", "folders", or, unset, all.
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool skipped(int fd)
{
    const char* which = std::getenv("SKIP_SYNCS_OF");
    struct stat about {};
    if (!which || fstat(fd, &about) != 0)
        return true;
    return std::strcmp(which, S_ISDIR(about.st_mode) ? "folders" : "files") == 0;
}

} // namespace

extern "C" {

int fsync(int fd)
{
    return skipped(fd) ? 0 : static_cast<int>(syscall(SYS_fsync, fd));
}

int fdatasync(int fd)
{
    return skipped(fd) ? 0 : static_cast<int>(syscall(SYS_fdatasync, fd));
}

// These force every file at once: skipped whatever is asked.
int syncfs(int)
{
    return 0;
}

void sync()
{
}

}
