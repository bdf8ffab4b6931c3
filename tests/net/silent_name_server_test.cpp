// Look-ups against a name server that takes the question and never answers. The case
// runs in a child process with its own user, mount and network namespaces, so that it
// can put a name server of its own on 127.0.0.1:53 and its own resolver file over
// /etc/resolv.conf without touching the machine's; where the system allows no such
// namespaces the test is skipped with the reason.
#include "net/tcpip.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "net/ftp/ftp_trace_log.h"
#include "net/ftp/ftp_connection.h"

namespace
{
constexpr const char* SILENT_NAME = "league-server.silent-dns.test";

bool write_text(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd == -1)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

// Makes this (single-threaded, just forked) process the root of namespaces of its own
// with a name server on 127.0.0.1:53 that reads every question and answers none; ""
// when all is in place, else why not.
std::string become_silent_name_server_world(const std::string& folder, int* server)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0)
        return std::string("no user namespaces here: ") + std::strerror(errno);
    if (!write_text("/proc/self/setgroups", "deny") ||
        !write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
        return "cannot map the user into the namespace";
    // The loopback interface of a new network namespace starts down.
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::snprintf(request.ifr_name, sizeof request.ifr_name, "lo");
    if (control == -1 || ioctl(control, SIOCGIFFLAGS, &request) != 0)
        return "cannot read the loopback interface";
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
    if (ioctl(control, SIOCSIFFLAGS, &request) != 0)
        return "cannot bring the loopback interface up";
    ::close(control);
    // The resolver is told to wait half a minute for an answer, far past our time-out.
    const std::string resolver = folder + "/resolv.conf";
    if (!write_text(resolver, "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n"))
        return "cannot write the resolver file";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(resolver.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return std::string("cannot place the resolver file: ") + std::strerror(errno);
    *server = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(53);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (*server == -1 || ::bind(*server, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
        return std::string("cannot listen on port 53: ") + std::strerror(errno);
    return "";
}

int64_t ms_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// What the child found, one line per check: "" when right, else what was wrong.
std::string run_cases(int server)
{
    std::string wrong;
    // 1. The look-up itself: no address after the time-out, the window served throughout.
    {
        const int64_t steps_before = get_network_platform_steps();
        const auto start = std::chrono::steady_clock::now();
        const uint32_t address = resolve_host_address_within(SILENT_NAME, 800);
        const int64_t spent = ms_since(start);
        const int64_t steps = get_network_platform_steps() - steps_before;
        if (address != 0)
            wrong += "the look-up gave an address\n";
        if (spent < 800 || spent > 1800)
            wrong += "the look-up ended after " + std::to_string(spent) + " ms\n";
        if (steps < 6)
            wrong += "only " + std::to_string(steps) + " platform steps while the look-up waited\n";
    }
    // The question did reach our server, so the wait was the silence, not a failure.
    char question[512];
    if (::recv(server, question, sizeof question, MSG_DONTWAIT) <= 0)
        wrong += "the name server was never asked\n";
    // 2. A connect to that name is refused within its own time-out.
    {
        TCPIP table(2, 1, 1, 1024);
        table.set_connect_timeout(700);
        const auto start = std::chrono::steady_clock::now();
        const int16_t slot = table.connect(SILENT_NAME, 2121);
        const int64_t spent = ms_since(start);
        if (slot != -1)
            wrong += "the connect gave slot " + std::to_string(slot) + "\n";
        if (spent > 1700)
            wrong += "the connect ended after " + std::to_string(spent) + " ms\n";
    }
    // 3. The FTP login says it could not open its connection.
    {
        ftp_test::TRACE_SCOPE scope;
        FTP_CONNECTION connection;
        connection.set_timeout(700);
        const auto start = std::chrono::steady_clock::now();
        if (connection.connect(SILENT_NAME, "u", "p", 2121))
            wrong += "the FTP login succeeded\n";
        const int64_t spent = ms_since(start);
        if (spent > 1700)
            wrong += "the FTP login ended after " + std::to_string(spent) + " ms\n";
        if (!ftp_test::trace_has("Error: Unable to open socket\n"))
            wrong += "the FTP trace lacks the error:\n" + ftp_test::whole_trace();
    }
    return wrong;
}
} // namespace

TEST(SilentNameServer, LookUpsEndAfterTheirTimeOutWithAnErrorAndTheWindowKeepsBeingServed)
{
    ftp_test::TEMP_FOLDER temp;
    int answer[2];
    ASSERT_EQ(pipe2(answer, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        ::close(answer[0]);
        int server = -1;
        const std::string unable = become_silent_name_server_world(temp.path, &server);
        const std::string report = unable.empty() ? "R" + run_cases(server) : "S" + unable;
        const ssize_t written = ::write(answer[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(answer[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(got));
    ::close(answer[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    ASSERT_FALSE(report.empty());
    if (report[0] == 'S')
        GTEST_SKIP() << report.substr(1);
    EXPECT_EQ(report.substr(1), "");
}
