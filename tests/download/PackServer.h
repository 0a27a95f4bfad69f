// pack_server.py run for one test: a loopback HTTPS server over a folder,
// with the fault modes its header lists. The object owns the process and
// kills it when it goes; the server also exits on its own after its
// lifetime, or when our end of its stdin closes.
#pragma once

#include <string>
#include <sys/types.h>

class PackServer {
public:
    enum class Certificate { Good, WrongHost, Untrusted };

    // Makes the test CA and the three server certificates in `folder`.
    static bool makeCertificates(const std::string& folder);
    // The CA bundle that makes the Good certificate trusted.
    static std::string caBundle(const std::string& certificateFolder);

    struct Options {
        std::string root;              // the folder served
        std::string certificateFolder; // filled by makeCertificates
        Certificate certificate = Certificate::Good;
        int lifetimeSeconds = 60;
        long slowBytesPerSecond = 64 * 1024;
    };
    explicit PackServer(const Options& options);
    ~PackServer();
    PackServer(const PackServer&) = delete;
    PackServer& operator=(const PackServer&) = delete;

    bool running() const { return m_port != 0; }
    int port() const { return m_port; }
    // "https://127.0.0.1:<port>/" + path
    std::string url(const std::string& path) const;

private:
    pid_t m_pid = -1;
    int m_stdin = -1; // our end of the server's stdin
    int m_port = 0;
};
