#pragma once
// A scripted FTP server for the client's tests: a thread on 127.0.0.1 and a port the
// system picks, running the test's script over one control connection. The script
// sends raw text (so replies can be split, delayed or malformed as no real server would)
// and reads the client's lines; every line the client sent is recorded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fake_ftp
{
inline int listen_on_loopback(uint16_t port, uint16_t* bound)
{
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(s, 4) != 0)
    {
        ::close(s);
        return -1;
    }
    socklen_t size = sizeof where;
    getsockname(s, reinterpret_cast<sockaddr*>(&where), &size);
    if (bound != nullptr)
        *bound = ntohs(where.sin_port);
    return s;
}

// Accepts one connection within the time; -1 when none came.
inline int accept_within(int listener, int milliseconds)
{
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) <= 0)
        return -1;
    return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

class SESSION
{
  public:
    explicit SESSION(int socket, std::vector<std::string>* record, std::mutex* lock)
        : socket(socket), record(record), lock(lock)
    {
    }
    void send(const std::string& text) { ::send(socket, text.data(), text.size(), MSG_NOSIGNAL); }
    // The next line the client sent, without its CR LF; "" after the time or a close.
    std::string read_line(int milliseconds = 5000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;)
        {
            const size_t end = pending.find("\r\n");
            if (end != std::string::npos)
            {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                std::lock_guard<std::mutex> guard(*lock);
                record->push_back(line);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return "";
            pollfd p{socket, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                return "";
            char buffer[4096];
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return "";
            pending.append(buffer, static_cast<size_t>(got));
        }
    }
    // Answers lines with the function until the client goes quiet or closes; an empty
    // answer sends nothing.
    void serve(const std::function<std::string(const std::string&)>& answer, int quiet_ms = 1500)
    {
        for (;;)
        {
            const std::string line = read_line(quiet_ms);
            if (line.empty())
                return;
            const std::string reply = answer(line);
            if (!reply.empty())
                send(reply);
            if (line == "quit")
                return;
        }
    }
    int socket;

  private:
    std::string pending;
    std::vector<std::string>* record;
    std::mutex* lock;
};

class SERVER
{
  public:
    explicit SERVER(std::function<void(SESSION&)> script) : script(std::move(script))
    {
        listener = listen_on_loopback(0, &port);
        thread = std::thread([this] { run(); });
    }
    ~SERVER()
    {
        if (thread.joinable())
            thread.join();
        if (listener != -1)
            ::close(listener);
    }
    // Waits for the script to end (a client that never came is not waited for).
    void finish()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> guard(lock);
        return record;
    }
    uint16_t port = 0;
    std::atomic<bool> connected{false};
    std::atomic<bool> stopping{false};

  private:
    void run()
    {
        int s = -1;
        for (int waited = 0; s == -1 && waited < 10000 && !stopping; waited += 20)
            s = accept_within(listener, 20);
        if (s == -1)
            return;
        connected = true;
        SESSION session(s, &record, &lock);
        script(session);
        ::shutdown(s, SHUT_RDWR);
        ::close(s);
    }
    std::function<void(SESSION&)> script;
    int listener = -1;
    std::thread thread;
    std::mutex lock;
    std::vector<std::string> record;
};

// The usual log-in after the welcome: USER and PASS accepted, TYPE I accepted. AUTH TLS
// is refused as by an old server.
inline void log_in_after_welcome(SESSION& s)
{
    for (;;)
    {
        const std::string line = s.read_line();
        if (line.rfind("AUTH", 0) == 0)
            s.send("500 not understood\r\n");
        else if (line.rfind("USER", 0) == 0)
            s.send("331 password please\r\n");
        else if (line.rfind("PASS", 0) == 0)
            s.send("230 logged in\r\n");
        else if (line.rfind("TYPE", 0) == 0)
        {
            s.send("200 type set\r\n");
            return;
        }
        else
            return;
    }
}

inline void log_in(SESSION& s)
{
    s.send("220 fake ready\r\n");
    log_in_after_welcome(s);
}
} // namespace fake_ftp
