/*
 * Covers the record of machine facts, starting a follow-up program, and sleeping. Parsing is
 * tested with made-up processor and memory files whose results are known exactly. The full record
 * is compared with what the system itself reports, and where values differ between machines just
 * with lower bounds. The program start runs in a forked child, because success replaces the
 * calling process.
 */
#include "platform/folder.h"
#include "platform/joystick.h"
#include "platform/mouse_handler.h"
#include "platform/system_info.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
std::string write_info_fixture(const char* name, const char* text)
{
    std::string path = kwel_test::make_temp_folder("proc") + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // anyone reads the path.
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(SystemInfo, ProcessorsFromCpuInfo)
{
    std::string path = write_info_fixture("cpuinfo", "vendor_id\t: AuthenticAMD\n"  // before any processor: ignored
                                                     "processor\t: 0\n"
                                                     "vendor_id\t: GenuineIntel\n"
                                                     "cpu MHz\t\t: 2394.230\n"
                                                     "\n"
                                                     "processor\t: 1\n"
                                                     "vendor_id\t: GenuineIntel\n"
                                                     "cpu MHz\t\t: 2394.230\n"
                                                     "processor\t: 2\n");
    SYSTEM_INFO info;
    read_cpu_info_file(&info, path.c_str());
    EXPECT_EQ(info.cpu_count, 3);
    // Type 2 goes with GenuineIntel and 1 with AuthenticAMD. The AMD line comes before any
    // processor line, so it must not win here.
    EXPECT_EQ(info.cpu_type, 2);
    ASSERT_TRUE(info.cpu_mhz);
    // The array has one entry per processor, in file order; 2394.230 is kept as the whole number
    // 2394.
    EXPECT_EQ(info.cpu_mhz[0], 2394);
    EXPECT_EQ(info.cpu_mhz[1], 2394);
    EXPECT_EQ(info.cpu_mhz[2], 0);  // no MHz line
}

TEST(SystemInfo, ProcessorDefaultsWithoutCpuInfo)
{
    SYSTEM_INFO info;
    // An unreadable file still leaves a usable record: one processor of type 0.
    read_cpu_info_file(&info, "/nonexistent/cpuinfo");
    EXPECT_EQ(info.cpu_count, 1);
    EXPECT_EQ(info.cpu_type, 0);

    std::string amd = write_info_fixture("cpuinfo", "processor : 0\nvendor_id : AuthenticAMD\n");
    read_cpu_info_file(&info, amd.c_str());
    EXPECT_EQ(info.cpu_type, 1);
}

TEST(SystemInfo, MemoryFromMemInfo)
{
    std::string path = write_info_fixture("meminfo", "MemTotal:        1048576 kB\n"
                                                     "MemFree:          204800 kB\n"
                                                     "MemAvailable:     999999 kB\n"
                                                     "SwapTotal:        524288 kB\n"
                                                     "SwapFree:         102400 kB\n");
    SYSTEM_INFO info;
    // Values in kB are divided by 1024: 1048576 gives 1024. The virtual figures add swap: (1048576
    // + 524288) / 1024 = 1536 in total and (204800 + 102400) / 1024 = 300 free. MemAvailable does
    // not enter the free figure.
    read_memory_info_file(&info, path.c_str());
    EXPECT_EQ(info.memory_mb, 1024);
    EXPECT_EQ(info.virtual_memory_mb, 1536);
    EXPECT_EQ(info.free_memory_mb, 200);
    EXPECT_EQ(info.free_virtual_memory_mb, 300);
}

TEST(SystemInfo, RecordOfThisMachine)
{
    // Patterns that match no device make the joystick result the same on every machine. They are
    // global, so they are set back once the record is filled.
    set_joystick_device_patterns("/nonexistent/js%d", "/nonexistent/djs%d");
    MOUSE_HANDLER mouse;  // the input state's handlers have cached their value
    SYSTEM_INFO info;
    get_system_info(&info);
    get_system_info(&info);  // a second fill frees the first one's arrays
    set_joystick_device_patterns("/dev/js%d", "/dev/djs%d");

    EXPECT_EQ(info.os_type, 1);
    EXPECT_EQ(info.os_version, 256);
    utsname names;
    ASSERT_EQ(uname(&names), 0);
    ASSERT_TRUE(info.os_description);
    EXPECT_EQ(std::string(info.os_description.get()), std::string(names.sysname) + " " + names.release + "\n");

    char host[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends the name even if it
    // is cut.
    gethostname(host, sizeof host - 1);
    std::string first_label(host, std::strcspn(host, "."));
    // One field keeps the host name up to its first dot, the other the full name limited to 99
    // characters.
    EXPECT_EQ(std::string(info.host_name), first_label);
    EXPECT_EQ(std::string(info.local_host_name), std::string(host).substr(0, 99));
    EXPECT_EQ(std::strchr(info.host_name, '.'), nullptr);

    EXPECT_GE(info.cpu_count, 1);
    ASSERT_TRUE(info.cpu_mhz);
    EXPECT_GT(info.memory_mb, 0);
    EXPECT_GE(info.virtual_memory_mb, info.memory_mb);
    EXPECT_GE(info.drive_count, 3);
    ASSERT_TRUE(info.drive_free_mb);
    EXPECT_GE(info.drive_free_mb[2], 0);  // the root file system
    EXPECT_EQ(info.input_value, 3);
    EXPECT_FALSE(info.joystick_present);
}

TEST(SystemInfo, HostAddressIsDotted)
{
    SYSTEM_INFO info;
    get_system_info(&info);
    // An empty address means the host name could not be resolved, which depends on the machine and
    // is no failure of the code.
    if (info.ip_address[0] == '\0')
        GTEST_SKIP() << "this machine's name does not resolve";
    unsigned a, b, c, d;
    char end;
    // The trailing %c matches only if something follows the fourth number. Then sscanf would
    // answer 5, so 4 means four numbers and nothing after them.
    EXPECT_EQ(std::sscanf(info.ip_address, "%u.%u.%u.%u%c", &a, &b, &c, &d, &end), 4) << info.ip_address;
}

TEST(SystemInfo, RunProgramReplacesTheProcessWithOwnerExecuteOnly)
{
    std::string folder_path = kwel_test::make_temp_folder("run");
    std::string script = folder_path + "/next.sh";
    std::string marker = folder_path + "/ran.txt";
    std::ofstream(script) << "#!/bin/sh\necho ran > \"" << marker << "\"\n";
    // The script starts without any execute permission, so it can run only if run_program adds it.
    ASSERT_EQ(chmod(script.c_str(), 0640), 0);
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(folder_path.c_str()));

    // A successful run_program does not return, so it is called in a child and the parent judges
    // the exit status.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        run_program(&folder, "next.sh");
        // _exit skips the exit handlers and buffered output inherited from the parent. Status 99
        // differs from the script's 0, so a failed start is noticed.
        _exit(99);  // only reached when the replacement failed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(marker);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "ran");
    struct stat st;
    ASSERT_EQ(stat(script.c_str(), &st), 0);
    // Just the owner's execute bit may be added: 0640 becomes 0740, with group and others
    // unchanged.
    EXPECT_EQ(st.st_mode & 0777, 0740u);

    // These calls run in the test process itself, so they have to fail and return. The second name
    // is refused because it leaves the folder.
    EXPECT_FALSE(run_program(&folder, "missing.sh"));
    EXPECT_FALSE(run_program(&folder, "../run/next.sh"));
}

TEST(SystemInfo, SleepsLastAtLeastTheirTime)
{
    // Covers no wait, a short one and one of more than a second. The upper bound leaves 300 ms for
    // scheduling delays.
    struct CASE
    {
        uint32_t ms;
    } cases[] = {{0}, {30}, {1005}};
    for (const CASE& c : cases)
    {
        auto start = std::chrono::steady_clock::now();
        sleep_milliseconds(c.ms);
        auto taken =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(taken, static_cast<long>(c.ms));
        EXPECT_LT(taken, static_cast<long>(c.ms) + 300);
    }
}
