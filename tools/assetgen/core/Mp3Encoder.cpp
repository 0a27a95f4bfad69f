/*
 * Sends a sound to an external program through a pipe on its standard input and reads the result
 * back from a temporary file. Encoding and decoding differ only in the options and the suffix they
 * hand to run, which creates the file, spawns the program, writes the input, closes the pipe,
 * waits and then reads. Failures throw, and the temporary file is removed either way. The program
 * name is shared by the whole process without a lock, so set it before sounds are encoded in
 * parallel.
 */
#include "tools/assetgen/core/Mp3Encoder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ag {

namespace {

std::string g_program = "lame";

struct TempFile {
    std::string path;
    // mkstemps needs the suffix length to find the XXXXXX before it. It creates the file, which
    // reserves the name; the descriptor is closed because the program opens the path itself.
    explicit TempFile(const char* suffix) {
        std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-XXXXXX").string() + suffix;
        const int fd = mkstemps(pattern.data(), static_cast<int>(std::strlen(suffix)));
        if (fd < 0)
            throw std::runtime_error("cannot create a temporary file: " + std::string(std::strerror(errno)));
        close(fd);
        path = pattern;
    }
    ~TempFile() { std::remove(path.c_str()); }
};

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

void Mp3Encoder::setProgram(std::string program) {
    g_program = std::move(program);
}

std::string Mp3Encoder::encode(const std::string& wav, int kbps) {
    return run({"--noreplaygain", "-m", "m", "-q", "7", "-b", std::to_string(kbps)}, wav, ".mp3");
}

std::string Mp3Encoder::decode(const std::string& mp3) {
    return run({"--mp3input", "--decode"}, mp3, ".wav");
}

std::string Mp3Encoder::run(std::vector<std::string> options, const std::string& input, const char* suffix) {
    TempFile out(suffix);
    std::vector<std::string> args = {g_program, "--silent"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("-");
    args.push_back(out.path);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps the child from inheriting the write end, which would stop it from ever
    // seeing the end of its input. The copy that dup2 makes on standard input lacks the flag and
    // survives.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot open a pipe to lame");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, g_program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed, a child that quits early makes the write fail instead of
    // blocking on a full pipe.
    close(pipeFds[0]);
    if (spawned != 0) {
        close(pipeFds[1]);
        throw std::runtime_error("cannot run " + g_program + ": " + std::strerror(spawned));
    }
    signal(SIGPIPE, SIG_IGN);
    const bool sent = writeAll(pipeFds[1], input);
    // The program sees the end of its input only now; waiting before this close would deadlock.
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(g_program + " failed to " +
                                 (std::strcmp(suffix, ".mp3") == 0 ? "encode" : "decode") + " a sound");
    std::ifstream file(out.path, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (written.empty())
        throw std::runtime_error(g_program + " wrote nothing");
    return written;
}

} // namespace ag
