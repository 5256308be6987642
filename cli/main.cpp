#include "cli.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = hueloom::cli::runCli(args, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
    std::cout.flush();
    return std::cout ? code : 1;
}
