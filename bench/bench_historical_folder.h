#pragma once
// The databank-sized historical folder the historical benchmarks share: the sample
// generator's large mode (150 seasons of 30 clubs), written once per run into a
// temporary folder, beside a copy packed into historical_database.odb.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_new_world.h"
#include "data_io/history/historical_database_file.h"

extern char** environ;

namespace bench_historical_folder
{
inline double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct FOLDERS
{
    std::string root;
    std::string csv;    // the CSV files only
    std::string packed; // the same with historical_database.odb
    // The folders are the run's own: gone when it ends.
    ~FOLDERS()
    {
        std::error_code code;
        if (!root.empty())
            std::filesystem::remove_all(root, code);
    }
};

// Runs the generator (built beside the benchmarks) without a shell.
inline bool make_large_folder(const std::string& target)
{
    const std::string program = std::string(KWEL_BINARY_DIR) + "/make_historical_sample";
    const std::string data = std::string(KWEL_SOURCE_DIR) + "/data";
    char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(data.c_str()),
                    const_cast<char*>(target.c_str()), const_cast<char*>("--large"), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The run's folders, made on first use; name tells the benchmark's own folders apart.
inline const FOLDERS& folders(const char* name)
{
    namespace fs = std::filesystem;
    static FOLDERS made;
    if (made.csv.empty())
    {
        bench_new_world::prepare_folders(name);
        const fs::path root = fs::temp_directory_path() / (std::string(name) + "_large." + std::to_string(getpid()));
        fs::remove_all(root);
        made.root = root.string();
        made.csv = (root / "csv").string();
        made.packed = (root / "packed").string();
        if (!make_large_folder(made.csv))
        {
            std::fprintf(stderr, "%s: the generator did not write the folder\n", name);
            std::exit(1);
        }
        fs::copy(made.csv, made.packed, fs::copy_options::recursive);
        std::string error;
        if (!convert_db(made.packed, &error, nullptr))
        {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            std::exit(1);
        }
    }
    return made;
}
} // namespace bench_historical_folder
