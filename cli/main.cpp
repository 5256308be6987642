/*
 * Runs the command line and turns its outcome into the exit status. The status from runCli stands
 * only if standard output could be flushed; an exception ends in a message and status 1.
 */
#include "cli/cli.h"

#include "cli/command_line.h"
#include "core/utf8.h"
#include "files/os/file_system.h"
#include "files/os/program.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    try {
        hueloom::os::useUtf8Terminal();
        const bool noColour = hueloom::cli::noColourAsked(std::getenv("NO_COLOR"), std::getenv("TERM"));
        const int code = hueloom::cli::runCli(hueloom::os::arguments(argc, argv), std::cout, std::cerr,
                                              hueloom::os::isColourTerminal(), noColour);
        // Cleared so that a nonzero value below comes from the flush; a stream that had failed
        // before leaves it 0, and no reason is printed.
        errno = 0;
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "hueloom-cli: cannot write to standard output"
                      << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
            return 1;
        }
        return code;
    } catch (const std::bad_alloc&) {
        std::cerr << "hueloom-cli: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "hueloom-cli: " << hueloom::printableText(e.what()) << '\n';
    }
    return 1;
}
