/*
 * Runs the Python server script as a child process and ties its life to a C++ object. The
 * constructor spawns the script, then blocks until it prints its port; a port of 0 is how a failed
 * start shows to the caller. Certificates come from a separate run of the same script, so
 * makeCertificates has to finish before a server is constructed on that folder.
 */
#include "tests/download/PackServer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kStartTimeoutMs = 10000;

const char* certificateName(PackServer::Certificate certificate) {
    switch (certificate) {
    case PackServer::Certificate::Good:
        return "good";
    case PackServer::Certificate::WrongHost:
        return "wronghost";
    case PackServer::Certificate::Untrusted:
        return "untrusted";
    }
    return "good";
}

// Starts python3 on the server script; its stdin and stdout are pipes whose
// other ends come back in `in` and `out` (close-on-exec, so a second server
// never holds the first one's stdin open).
pid_t spawnServerScript(std::vector<std::string> arguments, int* in, int* out) {
    int inPipe[2] = {-1, -1};
    int outPipe[2] = {-1, -1};
    if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves close-on-exec off on descriptors 0 and 1, so the child keeps these two while the
    // pipes' original descriptors close at exec.
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    arguments.insert(arguments.begin(), {"python3", PACK_SERVER_SCRIPT});
    // Filled after the insert, which may move the strings; `arguments` outlives the spawn call, so
    // the pointers stay good.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    // The child's ends must be closed here too: while we held outPipe[1], readLine would see no
    // end of file from a server that died early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    *in = inPipe[1];
    *out = outPipe[0];
    return pid;
}

// The first line the server prints, or empty after the time-out.
std::string readLine(int fd, int timeoutMs) {
    std::string line;
    pollfd watch{fd, POLLIN, 0};
    char c = 0;
    // The time-out restarts for each byte. At end of file read returns 0, which ends the loop and
    // drops a line that has no newline yet.
    while (::poll(&watch, 1, timeoutMs) == 1 && ::read(fd, &c, 1) == 1) {
        if (c == '\n')
            return line;
        line += c;
    }
    return {};
}

} // namespace

bool PackServer::makeCertificates(const std::string& folder) {
    int in = -1;
    int out = -1;
    const pid_t pid = spawnServerScript({"--make-certs", folder}, &in, &out);
    ::close(in);
    ::close(out);
    int status = 0;
    // The pid test comes first because waitpid(-1) would wait for any child.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PackServer::caBundle(const std::string& certificateFolder) {
    return certificateFolder + "/ca.pem";
}

PackServer::PackServer(const Options& options) {
    const std::string name = options.certificateFolder + "/" + certificateName(options.certificate);
    int out = -1;
    m_pid = spawnServerScript({"--root", options.root, "--cert", name + ".pem", "--key", name + ".key",
                               "--lifetime", std::to_string(options.lifetimeSeconds), "--slow-rate",
                               std::to_string(options.slowBytesPerSecond)},
                              &m_stdin, &out);
    if (m_pid > 0)
        m_port = std::atoi(readLine(out, kStartTimeoutMs).c_str());
    ::close(out);
}

PackServer::~PackServer() {
    ::close(m_stdin);
    // kill(-1) would signal every process we are allowed to signal, so a failed spawn must skip
    // this. The wait then reaps the child, and is retried if a signal interrupts it.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string PackServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + "/" + path;
}
