#pragma once
// The real FTP server of the tests and the benchmark (tests/net/peers/ftp_peer.py on
// Debian's python3 with python3-pyftpdlib): started with its accounts on a temporary
// root, its port read from its first line, stopped by closing its standard input.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The tests find the script in their source tree; the benchmark names it itself.
#if __has_include("common/test_support.h")
#include "common/test_support.h"
#define KWEL_FTP_PEER_FROM_TESTS 1
#endif

namespace ftp_peer
{
inline std::string python()
{
    const char* p = std::getenv("KWEL_SYSTEM_PYTHON");
    return p != nullptr && *p != '\0' ? p : "/usr/bin/python3";
}

class PROCESS
{
  public:
    PROCESS() = default;
    PROCESS(const PROCESS&) = delete;
    PROCESS& operator=(const PROCESS&) = delete;
    ~PROCESS() { stop(); }

    // Starts the peer; false with skip_reason when the server's modules are missing,
    // false with error otherwise.
#ifdef KWEL_FTP_PEER_FROM_TESTS
    bool start(const std::vector<std::string>& arguments)
    {
        return start(kwel_test::source_folder() + "/tests/net/peers/ftp_peer.py", arguments);
    }
#endif
    bool start(const std::string& script, const std::vector<std::string>& arguments)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return fail("pipes");
        std::vector<std::string> all = {python(), script};
        all.insert(all.end(), arguments.begin(), arguments.end());
        pid = fork();
        if (pid == 0)
        {
            dup2(in[0], 0);
            dup2(out[1], 1);
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        stdin_fd = in[1];
        stdout_fd = out[0];
        std::string line;
        while (line.find('\n') == std::string::npos)
        {
            pollfd p{stdout_fd, POLLIN, 0};
            if (::poll(&p, 1, 15000) <= 0)
                return fail("no port line within 15 s");
            char c[256];
            const ssize_t got = ::read(stdout_fd, c, sizeof c);
            if (got <= 0)
                break;
            line.append(c, static_cast<size_t>(got));
        }
        if (line.rfind("PORT ", 0) == 0)
        {
            port = static_cast<uint16_t>(std::atoi(line.c_str() + 5));
            return port != 0;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        {
            skip_reason = line.empty() ? "the FTP test peer's modules are missing" : line;
            return false;
        }
        return fail("the peer said: " + line);
    }
    void stop()
    {
        if (stdin_fd != -1)
            ::close(stdin_fd);
        stdin_fd = -1;
        if (pid > 0)
        {
            for (int i = 0; i < 100; ++i)
            {
                if (waitpid(pid, nullptr, WNOHANG) == pid)
                {
                    pid = -1;
                    break;
                }
                usleep(20000);
            }
            if (pid > 0)
            {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                pid = -1;
            }
        }
        if (stdout_fd != -1)
            ::close(stdout_fd);
        stdout_fd = -1;
    }
    uint16_t port = 0;
    std::string skip_reason;
    std::string error;

  private:
    bool fail(const std::string& why)
    {
        error = why;
        return false;
    }
    pid_t pid = -1;
    int stdin_fd = -1;
    int stdout_fd = -1;
};

// A self-signed certificate for 127.0.0.1 (subjectAltName IP:127.0.0.1), key and
// certificate in one PEM file; false when openssl is missing or fails.
inline bool make_certificate(const std::string& pem)
{
    const std::string key = pem + ".key", cert = pem + ".crt";
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key + "' -out '" + cert +
                                "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1"
                                " && cat '" + key + "' '" + cert + "' > '" + pem + "'";
    return std::system(command.c_str()) == 0;
}
} // namespace ftp_peer
