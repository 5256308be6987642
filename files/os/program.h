#pragma once

// What the programs ask of the system besides files: memory, the terminal,
// the command line. Each platform implements it in files/os/<platform>/.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hueloom::os {

// Blocks of several megabytes, backed by huge pages where the system has them.
void* allocateLargeBlock(std::size_t bytes);
void freeLargeBlock(void* block, std::size_t bytes);

// Memory the machine has; a file larger than half of it is not loaded.
std::uint64_t physicalMemory();

// Whether standard output is a terminal that shows colours (turned on where
// the terminal needs asking).
bool isColourTerminal();

// Makes a terminal show the UTF-8 text the program prints, where it needs
// telling (a Windows console, until the program ends).
void useUtf8Terminal();

// The program's arguments as UTF-8 text, each as the user typed it; on POSIX
// the bytes as given, whatever their encoding.
std::vector<std::string> arguments(int argc, char** argv);

} // namespace hueloom::os
