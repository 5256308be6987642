#include "files/os/processes.h"

#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <windows.h>

#include <atomic>

namespace hueloom::os {
namespace {

std::atomic<bool> interruptSeen{false};
// Set on an interrupt, so that a wait ends at once; null until interrupts are noted.
HANDLE interruptEvent = nullptr;

BOOL WINAPI noteInterrupt(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    interruptSeen = true;
    if (interruptEvent)
        SetEvent(interruptEvent);
    return TRUE;
}

// One word of a command line as the C runtime's parser and
// CommandLineToArgvW split it again: quoted where it holds a space, a tab
// or a quote, each quote and the backslashes before it escaped.
std::wstring commandLineWord(const std::wstring& word)
{
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    for (auto it = word.begin();; ++it) {
        std::size_t backslashes = 0;
        while (it != word.end() && *it == L'\\') {
            ++it;
            ++backslashes;
        }
        if (it == word.end()) {
            // Doubled, so that the closing quote stays one.
            quoted.append(backslashes * 2, L'\\');
            break;
        }
        if (*it == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        quoted.push_back(*it);
    }
    quoted.push_back(L'"');
    return quoted;
}

} // namespace

struct ProcessTree::Impl {
    win32::FileHandle job;
    win32::FileHandle command;
};

ProcessTree::ProcessTree() : impl_(std::make_unique<Impl>()) {}
ProcessTree::~ProcessTree() = default;

// Started suspended and put in the job before it runs, so that every process
// it starts is in the job too.
Status ProcessTree::start(const std::vector<std::string>& command)
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return win32::lastErrorStatus();
    impl_->job = win32::FileHandle(job);

    std::wstring line;
    for (const std::string& word : command) {
        if (!line.empty())
            line += L' ';
        line += commandLineWord(win32::wideFromUtf8(word));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Inherited handles give it this console's or the caller's standard streams.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &started))
        return win32::lastErrorStatus();
    win32::FileHandle process(started.hProcess);
    win32::FileHandle thread(started.hThread);
    if (!AssignProcessToJobObject(job, process.get())) {
        const Status status = win32::lastErrorStatus();
        TerminateProcess(process.get(), 1);
        return status;
    }
    ResumeThread(thread.get());
    impl_->command = std::move(process);
    return {};
}

bool ProcessTree::awaitEnd(std::chrono::milliseconds timeout)
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION counts{};
    const auto allEnded = [&] {
        return !impl_->job.valid()
               || !QueryInformationJobObject(impl_->job.get(), JobObjectBasicAccountingInformation, &counts,
                                             sizeof counts, nullptr)
               || counts.ActiveProcesses == 0;
    };
    if (allEnded())
        return true;
    if (interruptEvent)
        WaitForSingleObject(interruptEvent, DWORD(timeout.count()));
    else
        Sleep(DWORD(timeout.count()));
    return allEnded();
}

std::optional<int> ProcessTree::commandStatus() const
{
    DWORD code = 0;
    if (!impl_->command.valid() || !GetExitCodeProcess(impl_->command.get(), &code) || code == STILL_ACTIVE)
        return std::nullopt;
    return int(code);
}

void noteInterrupts()
{
    if (!interruptEvent)
        interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

bool interrupted()
{
    return interruptSeen;
}

} // namespace hueloom::os
