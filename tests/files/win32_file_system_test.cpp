// The Win32 side of the file seam on the paths Windows users have (drive
// letters, \\?\ long paths, non-ASCII names) and on what it must refuse or
// keep: devices and folders, read-only files, attributes, hard links, a
// file that changed since it was read.
#include "files/os/cut_save.h"
#include "files/os/file_system.h"
#include "files/os/program.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace hueloom::os {
namespace {

namespace fs = std::filesystem;

std::string readAll(const Path& path)
{
    InputFile file;
    Status status = file.open(path);
    EXPECT_TRUE(status.ok()) << status.system;
    std::string bytes;
    char buffer[4096];
    std::size_t got = 0;
    while (file.read(buffer, sizeof buffer, got).ok() && got > 0)
        bytes.append(buffer, got);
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
        ASSERT_TRUE(status.ok()) << status.system;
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
        ASSERT_FALSE(failure.system.empty());
        EXPECT_EQ(failure.system.find_first_of("\r\n"), std::string::npos) << failure.system;
        EXPECT_NE(failure.system.back(), '.') << failure.system;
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

// Every save opens the file first (InputFile), and that open, under the
// file's lock, removes what a killed save left but never a live save's file.
TEST_F(Win32FileSystem, OpeningRemovesWhatAKilledSaveLeftButNotALiveSavesFile)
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

    ReplacementFile live;
    ASSERT_TRUE(live.open(file).ok());
    InputFile held;
    ASSERT_TRUE(held.open(file).ok());
    EXPECT_EQ(entries(folder.wstring()).size(), 2u) << "the live save's file must stay";
    ASSERT_TRUE(live.write("name=New\r\n").ok());
    ASSERT_TRUE(live.commit(std::nullopt).ok());
    held = InputFile();  // the replaced version, aside until it is closed
    EXPECT_EQ(entries(folder.wstring()), std::vector<std::wstring>{L"settings.cfg"});
}

// A write in place that was cut off leaves the file possibly torn, with a
// new copy and an old copy beside it, named as on POSIX, each ending in the
// trailer that ties it to the file. Every later open finishes or undoes it
// before anything reads the file, from copies of this file only; anything
// else under our names is left alone and named.
TEST_F(Win32FileSystem, OpeningFinishesOrUndoesACutWriteInPlace)
{
    // A few disk sectors, so that a write cut between two leaves some of each.
    const auto settingsNamed = [](const std::string& name) {
        std::string text = "a=1\r\nname=" + name + "\r\n";
        for (int line = 0; text.size() < 1400; ++line)
            text += "line" + std::to_string(line) + "=" + std::string(40, 'x') + "\r\n";
        return text;
    };
    const std::string kOld = settingsNamed("old");
    const std::string kNew = settingsNamed("Bobby");
    // The new length, set first, and the new content's first sector over the old.
    std::string kTorn = kOld;
    kTorn.resize(kNew.size(), '\0');
    kTorn = kNew.substr(0, 512) + kTorn.substr(512);
    const std::string kWrittenSince = kNew + "volume=5\r\n";
    enum class Plant { None, Good, Folder, ForOtherFile, Cut, Linked };
    struct Case {
        const char* what;
        Plant newCopy;
        Plant oldCopy;
        std::string target;
        CutSave did;
        std::string after;  // empty: the open must fail and name the copies
        std::vector<CopyFault> ignored;
    };
    const Case cases[] = {
        {"torn while written", Plant::Good, Plant::Good, kTorn, CutSave::Finished, kNew, {}},
        {"cut after the write, before the copies went", Plant::Good, Plant::Good, kNew, CutSave::None, kNew, {}},
        {"written by another program since the cut", Plant::Good, Plant::Good, kWrittenSince,
         CutSave::LeftAsChanged, kWrittenSince, {CopyFault::FileChangedSince}},
        {"cut before the write began", Plant::Good, Plant::None, kOld, CutSave::None, kOld, {}},
        // Unmarked, only two whole copies of ours stand for a cut: any other
        // is as if absent, never a reason to refuse the file.
        {"the new copy is a folder", Plant::Folder, Plant::Good, kTorn, CutSave::None, kTorn,
         {CopyFault::NotRegular}},
        {"the new copy was made for another file", Plant::ForOtherFile, Plant::Good, kTorn, CutSave::None, kTorn,
         {CopyFault::ForAnotherFile}},
        {"the new copy is cut short", Plant::Cut, Plant::Good, kTorn, CutSave::None, kTorn, {CopyFault::NotWhole}},
        {"the new copy has a second name", Plant::Linked, Plant::Good, kTorn, CutSave::None, kTorn,
         {CopyFault::OtherNames}},
        {"no copy can be trusted", Plant::ForOtherFile, Plant::Cut, kTorn, CutSave::None, kTorn,
         {CopyFault::ForAnotherFile, CopyFault::NotWhole}},
        {"a lone old copy", Plant::None, Plant::Good, kOld, CutSave::None, kOld, {}},
    };
    const auto write = [](const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    // The content and the trailer that a save of `target` ends it with.
    const auto copyFor = [](const fs::path& target, CopyTrailer::Role role, const std::string& content) {
        CopyTrailer trailer;
        trailer.role = role;
        trailer.file = identityOf(target)->file;
        trailer.length = content.size();
        Checksum sum;
        sum.add(content);
        trailer.checksum = sum.value();
        const auto bytes = trailer.encode();
        return content + std::string(bytes.data(), bytes.size());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / L"game.cfg";
        const fs::path other = folder / L"other.cfg";
        // FNV-1a of "game.cfg", the tag both platforms give that name.
        const fs::path stem = folder / L".~hueloom-7f131c27-0badcafe";
        write(file, c.target);
        write(other, kNew);
        const auto plant = [&](Plant how, const std::wstring& suffix, CopyTrailer::Role role,
                               const std::string& content) {
            const fs::path path(stem.wstring() + suffix);
            switch (how) {
            case Plant::None:
                return;
            case Plant::Good:
                return write(path, copyFor(file, role, content));
            case Plant::Folder:
                fs::create_directory(path);
                return;
            case Plant::ForOtherFile:
                return write(path, copyFor(other, role, content));
            case Plant::Cut:
                return write(path, copyFor(file, role, content).substr(3));
            case Plant::Linked:
                write(path, copyFor(file, role, content));
                ASSERT_TRUE(CreateHardLinkW((folder / L"elsewhere").c_str(), path.c_str(), nullptr));
                return;
            }
        };
        plant(c.newCopy, L".new", CopyTrailer::Role::New, kNew);
        plant(c.oldCopy, L".old", CopyTrailer::Role::Old, kOld);
        write(fs::path(stem.wstring() + L".old.tmp"), kOld.substr(0, 5));  // cut while it was made

        InputFile input;
        const Status opened = input.open(file);
        if (c.after.empty()) {
            EXPECT_FALSE(opened.ok());
            EXPECT_EQ(opened.code, Status::CutSaveUntrusted);
            EXPECT_EQ(opened.path, fs::path(stem.wstring() + L".new"));
            std::ifstream stream(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), c.target)
                << "a file that cannot be told whole is left as it is";
            continue;
        }
        ASSERT_TRUE(opened.ok()) << opened.system;
        EXPECT_EQ(input.cutSave(), c.did);
        std::vector<CopyFault> ignored;
        for (const IgnoredCopy& copy : input.ignoredCopies())
            ignored.push_back(copy.why);
        EXPECT_EQ(ignored, c.ignored);
        input = InputFile();
        EXPECT_EQ(readAll(file), c.after);
        // What was left alone stays; every copy of the file itself goes.
        for (const std::wstring& name : entries(folder.wstring())) {
            const bool ours = name.starts_with(L".~hueloom-");
            EXPECT_TRUE(!ours || !c.ignored.empty()) << fs::path(name).string();
        }
    }
}

// An own file is replaced in one step: a first write of another copy of
// the program, which makes the file only where no name is, never finds the
// name empty between the old version and the new.
TEST_F(Win32FileSystem, AnOwnFileNeverLosesItsNameWhileReplaced)
{
    const Path path = folder / L"Hueloom Names.txt";
    ASSERT_TRUE(replace(path, "1\tOld\n").ok());
    std::atomic<bool> saving = true;
    std::atomic<int> missing = 0;
    std::thread watcher([&] {
        while (saving)
            missing += GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
    });
    for (int save = 0; save < 100; ++save) {
        ReplacementFile file;
        ASSERT_TRUE(file.open(path, Reach::OwnFile).ok());
        ASSERT_TRUE(file.write("1\tNew" + std::to_string(save) + "\n").ok());
        ASSERT_TRUE(file.commit(identityOf(path)).ok());
    }
    saving = false;
    watcher.join();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(readAll(path), "1\tNew99\n");
}

// Both platforms refuse a link to nothing instead of putting a file in its
// place.
TEST_F(Win32FileSystem, ALinkToNothingIsRefused)
{
    const fs::path link = folder / L"link.cfg";
    // Wine answers success and makes nothing.
    if (!CreateSymbolicLinkW(link.c_str(), (folder / L"missing.cfg").c_str(), 0) || entries(folder.wstring()).empty())
        GTEST_SKIP() << "this system makes no symbolic links for this user";
    const Status status = replace(link, "name=New\r\n");
    EXPECT_EQ(status.code, Status::Failed);
    EXPECT_FALSE(status.system.empty());
    EXPECT_EQ(GetFileAttributesW((folder / L"missing.cfg").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(entries(folder.wstring()), std::vector<std::wstring>{L"link.cfg"});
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
