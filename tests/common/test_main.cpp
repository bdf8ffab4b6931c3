// Every test program runs with HOME (and so every user folder the program derives
// from it) pointed at a fresh temporary folder, removed again at exit.
#include "test_support.h"

#include "platform/data_file.h"
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// No test may open a real message window and wait for somebody to close it.
void print_system_message(const char* title, const char* message)
{
    std::fprintf(stderr, "[system message] %s: %s\n", title ? title : "", message ? message : "");
}

class QUIET_SYSTEM_MESSAGES : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (fatal_error_hooks().show_message == nullptr)
            fatal_error_hooks().show_message = print_system_message;
    }
};

std::string g_home;
int g_counter = 0;

// A death test of the "threadsafe" style runs this program again for its statement, and
// the statement ends that run before main could remove anything: a home of the run's own
// in /tmp was left behind by every such test. The run makes its home inside the home of
// the run that started it (its HOME still names it), which removes it with its own.
bool runs_a_death_test(int argc, char** argv)
{
    static const char flag[] = "--gtest_internal_run_death_test";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0)
            return true;
    return false;
}
} // namespace

namespace kwel_test
{
const std::string& home_folder() { return g_home; }

std::string make_temp_folder(const char* tag)
{
    std::string path = g_home + "/tmp_" + tag + "_" + std::to_string(++g_counter);
    std::filesystem::create_directories(path);
    return path;
}

bool open_bytes_for_reading(DATA_FILE& file, const std::string& path, const void* data, size_t size)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    const bool written = std::fwrite(data, 1, size, out) == size;
    if (std::fclose(out) != 0 || !written)
        return false;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    return in != nullptr && file.open_stream(in, DATA_FILE_READ, 0, false);
}

std::string source_folder()
{
    // CTest passes the folder; a test program started by hand knows where it was built from.
    const char* s = std::getenv("KWEL_SOURCE_DIR");
    return s ? s : KWEL_SOURCE_DIR_DEFAULT;
}
} // namespace kwel_test

int main(int argc, char** argv)
{
    std::string pattern = "/tmp/kwel_test_home_XXXXXX";
    const char* parent_home = std::getenv("HOME");
    if (runs_a_death_test(argc, argv) && parent_home != nullptr && *parent_home != '\0')
        pattern = std::string(parent_home) + "/death_test_home_XXXXXX";
    const char* made = mkdtemp(pattern.data());
    if (made == nullptr)
    {
        perror("mkdtemp");
        return 2;
    }
    g_home = made;
    setenv("HOME", made, 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    ::testing::InitGoogleTest(&argc, argv);
    fatal_error_hooks().show_message = print_system_message;
    ::testing::UnitTest::GetInstance()->listeners().Append(new QUIET_SYSTEM_MESSAGES);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(g_home, ec);
    // CTest runs a whole suite in one process: a suite whose every case skipped itself
    // (no display, no tar program) is reported as skipped (SKIP_RETURN_CODE), not passed.
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (rc == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return 77;
    return rc;
}
