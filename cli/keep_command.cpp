#include "cli/keep_command.h"

#include "cli/file_report.h"
#include "cli/set_show.h"
#include "core/markup.h"
#include "core/name_decoder.h"
#include "core/utf8.h"
#include "files/file_access.h"
#include "files/name_keeping.h"
#include "files/os/processes.h"

#include <chrono>
#include <ostream>
#include <thread>

namespace hueloom::cli {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A game writes its settings in several steps, and a launcher may still copy
// files after the game ended: the file counts as written once it has stayed
// unchanged this long.
constexpr auto kQuiet = 1s;
// A file that never stays unchanged for that long is written by something
// that is not about to stop.
constexpr auto kQuietDeadline = 60s;
constexpr auto kPoll = 100ms;

enum class Quiet { Reached, KeptChanging, Interrupted };

// Waits until the file has stayed as it is (or gone) for kQuiet.
Quiet awaitQuiet(const os::Path& path)
{
    const Clock::time_point giveUp = Clock::now() + kQuietDeadline;
    std::optional<os::FileIdentity> seen = os::identityOf(path);
    Clock::time_point since = Clock::now();
    while (Clock::now() - since < kQuiet) {
        if (os::interrupted())
            return Quiet::Interrupted;
        if (Clock::now() > giveUp)
            return Quiet::KeptChanging;
        std::this_thread::sleep_for(kPoll);
        if (std::optional<os::FileIdentity> now = os::identityOf(path); now != seen) {
            seen = now;
            since = Clock::now();
        }
    }
    return Quiet::Reached;
}

// Whether no other program has the file open for writing, after waiting a
// few seconds for it to close it; where the system cannot tell, the quiet
// alone decides.
bool noWriters(const os::Path& path)
{
    os::InputFile file;
    if (!file.open(path, os::InputFile::Purpose::Look).ok())
        return true;  // the look that follows says what is wrong
    return file.awaitWritersGone() != os::Writers::StillOpen;
}

// What the game wrote, as a name to show.
std::string shownName(const std::optional<std::string>& encoded)
{
    return encoded ? "'" + toMarkup(nameAsTheGameShows(*encoded)) + "'" : "no name line";
}

class Keeper {
public:
    Keeper(const os::Path& path, EncodedName name, const CommandIo& io)
        : path_(path), name_(std::move(name)), io_(io)
    {
    }

    // Once the file has settled, writes the name again if another one was
    // put back; false, said why, where it could not be.
    bool keepOnce()
    {
        for (;;) {
            switch (awaitQuiet(path_)) {
            case Quiet::Interrupted:
                return true;
            case Quiet::KeptChanging:
                io_.err << "hueloom-cli: " << displayPath(path_) << " kept changing for "
                        << std::chrono::duration_cast<std::chrono::seconds>(kQuietDeadline).count()
                        << " seconds; the name was not written again\n";
                return false;
            case Quiet::Reached:
                break;
            }
            // Another write began after the quiet: that one is waited for too.
            if (noWriters(path_))
                break;
        }
        const NameLook look = lookAtName(path_);
        if (!report(look.read, io_))
            return false;
        if (!otherNamePutBack(name_.bytes, look.name))
            return true;
        if (!limit_.allow(Clock::now())) {
            io_.err << "hueloom-cli: the name was put back " << PutBackLimit::kMostPutBacks << " times within "
                    << PutBackLimit::kSpan.count()
                    << " seconds and is changed back each time; another program keeps its own name there, so "
                       "keeping stops\n";
            return false;
        }
        if (!report(writeNameAgain(path_, name_.nameLineText()), io_))
            return false;
        io_.err << "hueloom-cli: the name was written again; the game had written " << shownName(look.name) << '\n';
        return true;
    }

    // Each change of the file, once it has settled, until interrupted.
    int watch()
    {
        std::optional<os::FileIdentity> known = os::identityOf(path_);
        while (!os::interrupted()) {
            std::this_thread::sleep_for(kPoll);
            const std::optional<os::FileIdentity> now = os::identityOf(path_);
            // Gone: a game that writes a new file removes the old one first.
            if (!now || now == known)
                continue;
            if (!keepOnce())
                return 1;
            known = os::identityOf(path_);
        }
        return 0;
    }

private:
    os::Path path_;
    EncodedName name_;
    const CommandIo& io_;
    PutBackLimit limit_;
};

// 128 and the signal's number, as a shell reports an interrupted command.
constexpr int kInterruptedStatus = 130;

} // namespace

int runKeep(const ParsedArgs& parsed, const CommandIo& io)
{
    std::optional<EncodedName> name = writeNameGiven(parsed, io, false);
    if (!name)
        return 1;
    // Printed before the game's own output, and before a watch that lasts
    // until interrupted.
    io.out.flush();
    os::noteInterrupts();
    Keeper keeper(os::pathFromArgument(parsed.positional[0]), std::move(*name), io);
    if (parsed.commandAfter.empty())
        return keeper.watch();

    os::ProcessTree game;
    if (const os::Status started = game.start(parsed.commandAfter); !started.ok()) {
        io.err << "hueloom-cli: cannot run " << printableText(parsed.commandAfter.front()) << ": "
               << printableText(started.system) << '\n';
        return 1;
    }
    // An interrupt reaches the game too, from the same terminal, and ends the
    // keeping with it: nothing more is written.
    while (!game.awaitEnd(kPoll) && !os::interrupted()) {
    }
    const int status = game.commandStatus().value_or(kInterruptedStatus);
    if (!keeper.keepOnce()) {
        io.err << "hueloom-cli: " << printableText(parsed.commandAfter.front()) << " exited with status " << status
               << '\n';
        return 1;
    }
    return status;
}

} // namespace hueloom::cli
