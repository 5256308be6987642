// `hueloom-cli set` with each Win32 call of a save failed in turn, the rule
// of the POSIX strace test: every run ends with exit 0 and the new file, or
// exit 1, a message and the old file; never a mix, and nothing of ours left
// after the next save. The calls of this executable alone are wrapped, at
// link time (-Wl,--wrap=__imp_NAME, see CMakeLists.txt).
#include "cli/cli.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::map<std::string, int> calls;  // of each wrapped call since the run began
std::string failName;              // the call to fail, at its failAt-th time
int failAt = 0;
DWORD failError = 0;

bool shouldFail(const char* name)
{
    return ++calls[name] == failAt && failName == name;
}

template <typename Signature, Signature* real, const char* name, auto failed>
struct Wrapped;

template <typename R, typename... A, R (**real)(A...), const char* name, auto failed>
struct Wrapped<R (*)(A...), real, name, failed> {
    static R call(A... args)
    {
        if (!shouldFail(name))
            return (*real)(args...);
        if (std::string_view(name) == "CloseHandle")
            (*real)(args...);  // a close that reports a failure has closed all the same
        SetLastError(failError);
        return R(failed);
    }
};

} // namespace

#define HUELOOM_WRAP(NAME, FAILED)                                                                              \
    extern "C" decltype(&NAME) __real___imp_##NAME;                                                              \
    namespace {                                                                                                 \
    constexpr char name_##NAME[] = #NAME;                                                                        \
    }                                                                                                           \
    extern "C" decltype(&NAME) __wrap___imp_##NAME;                                                              \
    decltype(&NAME) __wrap___imp_##NAME =                                                                        \
        &Wrapped<decltype(&NAME), &__real___imp_##NAME, name_##NAME, FAILED>::call;

HUELOOM_WRAP(CreateFileW, -1LL)
HUELOOM_WRAP(ReadFile, 0)
HUELOOM_WRAP(WriteFile, 0)
HUELOOM_WRAP(SetFilePointerEx, 0)
HUELOOM_WRAP(SetEndOfFile, 0)
HUELOOM_WRAP(FlushFileBuffers, 0)
HUELOOM_WRAP(CloseHandle, 0)
HUELOOM_WRAP(LockFileEx, 0)
HUELOOM_WRAP(GetFileInformationByHandle, 0)
HUELOOM_WRAP(GetFileInformationByHandleEx, 0)
HUELOOM_WRAP(SetFileInformationByHandle, 0)
HUELOOM_WRAP(GetFinalPathNameByHandleW, 0)
HUELOOM_WRAP(GetFullPathNameW, 0)
HUELOOM_WRAP(GetFileAttributesW, -1LL)
HUELOOM_WRAP(GetFileType, 0)
HUELOOM_WRAP(FindFirstFileW, -1LL)
HUELOOM_WRAP(ReplaceFileW, 0)
HUELOOM_WRAP(MoveFileExW, 0)
HUELOOM_WRAP(DeleteFileW, 0)

namespace {

const std::string kOld = "a=1\r\nname=old\r\nb=2\r\n";
const std::string kNew = "a=1\r\nname=Bob\r\nb=2\r\n";

struct Run {
    int code = 0;
    std::string err;
};

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int ours(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".~hueloom-");
    return count;
}

Run save(const fs::path& file)
{
    calls.clear();
    std::ostringstream out, err;
    Run run;
    run.code = hueloom::cli::runCli({"set", file.string(), "Bob"}, out, err, false);
    run.err = err.str();
    failAt = 0;
    return run;
}

// Writes the old content into the file itself, so that a hard link stays.
void reset(const fs::path& folder, const fs::path& file)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".~hueloom-"))
            fs::remove_all(entry.path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kOld;
}

int failures = 0;

void fail(const std::string& what)
{
    std::cout << "FAIL: " << what << '\n';
    ++failures;
}

void injectAll(const std::string& label, const fs::path& folder, const fs::path& file)
{
    reset(folder, file);
    failAt = 0;
    if (const Run clean = save(file); clean.code != 0 || contentOf(file) != kNew)
        return fail(label + ": the save without faults failed: " + clean.err);
    const std::map<std::string, int> counted = calls;
    std::cout << label << ":";
    for (const auto& [name, total] : counted)
        std::cout << ' ' << name << " x" << total;
    std::cout << '\n';
    int runs = 0;
    for (const auto& [name, total] : counted) {
        for (int n = 1; n <= total; ++n) {
            for (const DWORD error : {DWORD(ERROR_IO_DEVICE), DWORD(ERROR_DISK_FULL)}) {
                reset(folder, file);
                failName = name;
                failAt = n;
                failError = error;
                const Run run = save(file);
                ++runs;
                const std::string what = label + ": " + name + " #" + std::to_string(n) + " error "
                                         + std::to_string(error) + ": exit " + std::to_string(run.code);
                const std::string now = contentOf(file);
                if (run.code == 0) {
                    if (now != kNew)
                        fail(what + " but the file is not the new one");
                    if (name == "FlushFileBuffers")
                        fail(what + ": a failed sync reported as success");
                } else if (run.code == 1) {
                    if (run.err.empty())
                        fail(what + " without a message");
                    // The new version may be in place when what failed came
                    // after it: a folder's sync, or the removal of a copy,
                    // which the message names as harmless.
                    const bool newWithReason =
                        now == kNew && (run.err.find("folder could not be synced") != std::string::npos ||
                                        run.err.find("the new version is in place, but what the save left beside it") !=
                                            std::string::npos);
                    if (now != kOld && !newWithReason)
                        fail(what + " and the file is neither old nor new with a reason: " + run.err);
                } else {
                    fail(what + ": " + run.err);
                }
                if (ours(folder) != 0 && run.err.find("is whole in") == std::string::npos) {
                    // Only for the next save to remove.
                    const Run next = save(file);
                    if (next.code != 0 || contentOf(file) != kNew)
                        fail(what + ", then the next save failed: " + next.err);
                    if (ours(folder) != 0)
                        fail(what + " left a file of ours");
                }
            }
        }
    }
    std::cout << label << ": " << runs << " runs\n";
}

} // namespace

int main()
{
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    const fs::path folder = fs::path(temp) / (L"hueloom-faults-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "game.cfg";
    std::ofstream(file, std::ios::binary) << kOld;
    // Nothing of a save may land in the current folder.
    const fs::path elsewhere = folder.string() + "-current";
    fs::create_directories(elsewhere);
    SetCurrentDirectoryW(elsewhere.c_str());
    injectAll("replacement", folder, file);
    // A second name makes the save write into the file itself.
    const fs::path link = folder / "other-name.cfg";
    if (!CreateHardLinkW(link.c_str(), file.c_str(), nullptr)) {
        std::cout << "FAIL: no hard link\n";
        return 1;
    }
    injectAll("in place", folder, file);
    if (!fs::is_empty(elsewhere))
        fail("a save left a file in the current folder");
    SetCurrentDirectoryW(temp);
    fs::remove_all(elsewhere);
    fs::remove_all(folder);
    std::cout << (failures == 0 ? "every run ended whole\n" : std::to_string(failures) + " failures\n");
    return failures == 0 ? 0 : 1;
}
