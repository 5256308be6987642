// A second copy of the program for the tests of concurrent preferences
// writers: puts one file in front of the recent files, as the window's Open
// does, and says through its exit code whether that was stored.
#include "files/recent_files.h"

int main(int argc, char** argv)
{
    return argc == 2 && hueloom::rememberRecentFile(argv[1]).ok() ? 0 : 1;
}
