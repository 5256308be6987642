// A game as the keep command meets it: it reads its settings file when it
// starts, and when it exits writes the whole file back with the name it
// started with and a setting the player changed while playing.
//
// stand_in_game FILE NAME SETTING STYLE [--launcher] [--play MS] [--exit N]
//   NAME     the name it writes back, as bytes after "name="
//   SETTING  a line key=value, written in place of the line with that key
//   STYLE    in-place: truncates the file and writes it in two parts, the
//            file held open for writing between them for the length of
//            the play; rename: writes a new file and renames it over the
//            old one; remove: removes the file
//   --launcher  starts a copy of itself that does the work, and exits at once
//   --play MS   how long it plays before writing (default 200)
//   --exit N    its exit status (default 0)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

struct Game {
    std::string file, name, setting, style;
    bool launcher = false;
    int playMs = 200;
    int exitStatus = 0;
};

// Each line of the file as the game rewrites it: the name line and the
// setting's line replaced, the rest as read.
std::string rewritten(const std::string& content, const Game& game)
{
    const std::string settingKey = game.setting.substr(0, game.setting.find('=') + 1);
    std::istringstream in(content);
    std::string out;
    bool settingWritten = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("name=")) {
            line = "name=" + game.name;
        } else if (line.starts_with(settingKey)) {
            line = game.setting;
            settingWritten = true;
        }
        out += line + '\n';
    }
    if (!settingWritten)
        out += game.setting + '\n';
    return out;
}

// The copy a launcher leaves running: the same words without --launcher.
bool startPlayer(char** argv, int argc)
{
#ifdef _WIN32
    std::string line;
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]) != "--launcher")
            line += (line.empty() ? "\"" : " \"") + std::string(argv[i]) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
#else
    std::vector<char*> words;
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]) != "--launcher")
            words.push_back(argv[i]);
    words.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], words.data());
        _exit(127);
    }
    return child > 0;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: stand_in_game FILE NAME SETTING STYLE [--launcher] [--play MS] [--exit N]\n");
        return 2;
    }
    Game game{argv[1], argv[2], argv[3], argv[4]};
    for (int i = 5; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--launcher")
            game.launcher = true;
        else if (word == "--play" && i + 1 < argc)
            game.playMs = std::atoi(argv[++i]);
        else if (word == "--exit" && i + 1 < argc)
            game.exitStatus = std::atoi(argv[++i]);
    }
    if (game.launcher)
        return startPlayer(argv, argc) ? game.exitStatus : 126;

    std::ifstream in(game.file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    in.close();
    const std::chrono::milliseconds play(game.playMs);

    if (game.style == "remove") {
        std::this_thread::sleep_for(play);
        std::filesystem::remove(game.file);
    } else if (game.style == "rename") {
        std::this_thread::sleep_for(play);
        const std::string next = game.file + ".new";
        std::ofstream(next, std::ios::binary) << rewritten(content, game);
        std::filesystem::rename(next, game.file);
    } else {
        const std::string text = rewritten(content, game);
        std::ofstream out(game.file, std::ios::binary | std::ios::trunc);
        out << text.substr(0, text.size() / 2) << std::flush;
        std::this_thread::sleep_for(play);
        out << text.substr(text.size() / 2);
    }
    return game.exitStatus;
}
