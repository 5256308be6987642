// The Win32 side of the file seam on the paths Windows users have (drive
// letters, \\?\ long paths, non-ASCII names) and on what it must refuse or
// keep: devices and folders, read-only files, attributes, hard links, a
// file that changed since it was read.
#include "files/os/file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace hueloom::os {
namespace {

namespace fs = std::filesystem;

std::string readAll(const Path& path)
{
    InputFile file;
    Status status = file.open(path);
    EXPECT_TRUE(status.ok()) << status.reason;
    std::string bytes;
    char buffer[4096];
    while (const std::optional<std::size_t> got = file.read(buffer, sizeof buffer, status)) {
        if (*got == 0)
            break;
        bytes.append(buffer, *got);
    }
    return bytes;
}

Status replace(const Path& path, std::string_view bytes, std::optional<FileIdentity> expected = {})
{
    ReplacementFile file;
    if (Status status = file.open(path); !status.ok())
        return status;
    if (Status status = file.write(bytes); !status.ok())
        return status;
    return file.commit(expected);
}

// The names in a folder, to catch a temporary file left behind. Win32
// calls, as std::filesystem cannot reach past MAX_PATH.
std::vector<std::wstring> entries(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void removeTree(const std::wstring& folder)
{
    for (const std::wstring& name : entries(folder)) {
        const std::wstring path = folder + L"\\" + name;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileW(path.c_str()))
            removeTree(path);
    }
    RemoveDirectoryW(folder.c_str());
}

// The folder that holds a file, in the \\?\ form that reaches any length.
std::wstring folderOf(const Path& file)
{
    wchar_t full[32768];
    const DWORD length = GetFullPathNameW(file.c_str(), 32768, full, nullptr);
    std::wstring path(full, length);
    path.erase(path.find_last_of(L"\\/"));
    return path.starts_with(L"\\\\?\\") ? path : L"\\\\?\\" + path;
}

class Win32FileSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        folder = fs::path(temp) / (L"hueloom-test-" + std::to_wstring(GetCurrentProcessId()));
        removeTree(L"\\\\?\\" + folder.wstring());
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(fs::temp_directory_path().c_str());
        removeTree(L"\\\\?\\" + folder.wstring());
    }

    fs::path folder;
};

struct PathCase {
    const char* what;
    std::function<Path(const fs::path& folder)> make;
};

TEST_F(Win32FileSystem, CreatesReplacesAndReadsOnEveryKindOfPath)
{
    const std::wstring longFolder(120, L'd');
    const PathCase cases[] = {
        {"drive letter and backslashes", [](const fs::path& f) { return Path(f.wstring() + L"\\settings.cfg"); }},
        {"forward slashes", [](const fs::path& f) { return Path(f.generic_wstring() + L"/settings.cfg"); }},
        {"non-ASCII name", [](const fs::path& f) { return f / L"Spieler \u00dcml\u00e4ut \u540d\u524d \U0001F600.cfg"; }},
        {"relative to the current folder", [](const fs::path& f) {
             SetCurrentDirectoryW(f.c_str());
             return Path(L"relative.cfg");
         }},
        {"\\\\?\\ path longer than MAX_PATH", [&longFolder](const fs::path& f) {
             std::wstring path = L"\\\\?\\" + f.wstring();
             for (int i = 0; i < 2; ++i) {
                 path += L"\\" + longFolder;
                 CreateDirectoryW(path.c_str(), nullptr);
             }
             return Path(path + L"\\settings.cfg");
         }},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Path path = c.make(folder);
        ASSERT_TRUE(replace(path, "name=Old\r\n").ok());
        ASSERT_TRUE(identityOf(path).has_value());
        const Status status = replace(path, "name=\x03" "B\x01ob\r\n", identityOf(path));
        ASSERT_TRUE(status.ok()) << status.reason;
        EXPECT_EQ(readAll(path), "name=\x03" "B\x01ob\r\n");
        EXPECT_EQ(entries(folderOf(path)).size(), 1u) << "a temporary file was left";
        DeleteFileW(path.c_str());
    }
}

TEST_F(Win32FileSystem, RefusesDevicesAndFolders)
{
    // A pipe with nobody writing is refused at once, not waited on.
    const std::wstring pipeName = L"\\\\.\\pipe\\hueloom-test-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipes[2];
    for (HANDLE& pipe : pipes) {
        pipe = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 2, 0, 0, 0, nullptr);
        ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    }
    for (const std::wstring& path : {std::wstring(L"NUL"), std::wstring(L"\\\\.\\NUL"), pipeName}) {
        SCOPED_TRACE(fs::path(path).string());
        InputFile input;
        EXPECT_EQ(input.open(path).code, Status::NotRegular);
        ReplacementFile output;
        EXPECT_EQ(output.open(path).code, Status::NotRegular);
    }
    for (HANDLE pipe : pipes)
        CloseHandle(pipe);
    InputFile input;
    EXPECT_EQ(input.open(folder).code, Status::NotRegular);
    ReplacementFile output;
    EXPECT_EQ(output.open(folder).code, Status::NotRegular);
    EXPECT_TRUE(entries(folder.wstring()).empty());
}

TEST_F(Win32FileSystem, FailuresSayWhyAndLeaveTheFile)
{
    const fs::path file = folder / L"settings.cfg";
    ASSERT_TRUE(replace(file, "name=Old\r\n").ok());
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);

    const Status readOnly = replace(file, "name=New\r\n");
    EXPECT_EQ(readOnly.code, Status::Failed);
    const Status missingFolder = replace(folder / L"missing" / L"settings.cfg", "name=New\r\n");
    EXPECT_EQ(missingFolder.code, Status::Failed);
    for (const Status& failure : {readOnly, missingFolder}) {
        // The system's words, without the full stop and line break that
        // FormatMessageW ends them with: messages add their own.
        ASSERT_FALSE(failure.reason.empty());
        EXPECT_EQ(failure.reason.find_first_of("\r\n"), std::string::npos) << failure.reason;
        EXPECT_NE(failure.reason.back(), '.') << failure.reason;
    }
    EXPECT_EQ(readAll(file), "name=Old\r\n");
    EXPECT_EQ(entries(folder.wstring()).size(), 1u);
}

TEST_F(Win32FileSystem, ReplacementKeepsAttributesAndRefusesAChangedFile)
{
    const fs::path file = folder / L"settings.cfg";
    ASSERT_TRUE(replace(file, "name=Old\r\n").ok());
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    const std::optional<FileIdentity> read = identityOf(file);
    ASSERT_TRUE(read);

    ASSERT_TRUE(replace(file, "name=New\r\n", read).ok());
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_NE(identityOf(file), read);

    // The file changed since `read`: nothing is written.
    EXPECT_EQ(replace(file, "name=Lost\r\n", read).code, Status::Changed);
    EXPECT_EQ(readAll(file), "name=New\r\n");
    EXPECT_EQ(entries(folder.wstring()).size(), 1u);
}

TEST_F(Win32FileSystem, HardLinksAllSeeTheNewContent)
{
    const fs::path file = folder / L"settings.cfg";
    const fs::path link = folder / L"link.cfg";
    ASSERT_TRUE(replace(file, "name=Old\r\n").ok());
    ASSERT_TRUE(CreateHardLinkW(link.c_str(), file.c_str(), nullptr));

    ASSERT_TRUE(replace(link, "name=New\r\n").ok());
    EXPECT_EQ(readAll(file), "name=New\r\n");
    EXPECT_EQ(readAll(link), "name=New\r\n");
    EXPECT_EQ(entries(folder.wstring()).size(), 2u);
}

TEST_F(Win32FileSystem, ASaveRemovesWhatAKilledSaveLeft)
{
    const fs::path file = folder / L"settings.cfg";
    ASSERT_TRUE(replace(file, "name=Old\r\n").ok());
    // A killed save runs no destructor: its file stays, under its name.
    std::vector<std::wstring> left;
    {
        ReplacementFile killed;
        ASSERT_TRUE(killed.open(file).ok());
        for (const std::wstring& name : entries(folder.wstring()))
            if (name != L"settings.cfg")
                left.push_back(name);
    }
    ASSERT_EQ(left.size(), 1u);
    HANDLE leftover = CreateFileW((folder / left[0]).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(leftover, INVALID_HANDLE_VALUE);
    CloseHandle(leftover);

    ASSERT_TRUE(replace(file, "name=New\r\n").ok());
    EXPECT_EQ(entries(folder.wstring()), std::vector<std::wstring>{L"settings.cfg"});
}

// A write in place keeps the old content in a copy beside the file until the
// file is whole again. A save cut off in the middle leaves the file half
// written: the copy is then the only whole old version, and later saves keep
// it. A copy the file still equals holds nothing to recover.
TEST_F(Win32FileSystem, ASaveKeepsTheOldCopyOfAnInPlaceWriteThatWasCutOff)
{
    struct Case {
        const char* what;
        std::string fileAfterTheCut;
        bool copyKept;
    };
    const std::string old = "a=1\r\nname=Old\r\nb=2\r\n";
    for (const Case& c : {Case{"cut off while writing the file", "a=1\r\nna", true},
                          Case{"cut off before writing the file", old, false}}) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / L"settings.cfg";
        ASSERT_TRUE(replace(file, old).ok());
        std::wstring oldCopy;
        {
            ReplacementFile cut;
            ASSERT_TRUE(cut.open(file).ok());
            for (const std::wstring& name : entries(folder.wstring()))
                if (name.ends_with(L".tmp"))
                    oldCopy = name.substr(0, name.size() - 4) + L".old";
        }
        ASSERT_FALSE(oldCopy.empty());
        ASSERT_TRUE(replace(folder / oldCopy, old).ok());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.fileAfterTheCut;

        ASSERT_TRUE(replace(file, "a=1\r\nname=New\r\nb=2\r\n").ok());
        if (c.copyKept)
            EXPECT_EQ(readAll(folder / oldCopy), old);
        else
            EXPECT_EQ(entries(folder.wstring()), std::vector<std::wstring>{L"settings.cfg"});
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST(Win32Text, ArgumentsAndMessagesAreUtf8)
{
    const std::string name = "Spieler \xc3\x9c \xe5\x90\x8d.cfg";
    EXPECT_EQ(pathFromArgument(name).wstring(), L"Spieler \u00dc \u540d.cfg");
    EXPECT_EQ(pathForMessage(pathFromArgument(name)), name);
    EXPECT_GT(physicalMemory(), 0u);
}

} // namespace
} // namespace hueloom::os
