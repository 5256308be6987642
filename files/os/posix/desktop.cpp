/*
 * Finds the user's configuration folder from the environment, falling back on the password
 * database and then the root folder, and compares paths by their text alone.
 */
#include "files/os/desktop.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace hueloom::os {
namespace {

Path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return "/";
}

} // namespace

Path configFolder()
{
    // A relative XDG_CONFIG_HOME is invalid, and would follow the working folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return xdg;
    return homeFolder() / ".config";
}

bool isSamePathText(const Path& a, const Path& b)
{
    // "a/./b" equals "a/b" here, but a link never equals its target.
    return a.lexically_normal() == b.lexically_normal();
}

bool usesSystemFileDialogs()
{
    return false;
}

} // namespace hueloom::os
