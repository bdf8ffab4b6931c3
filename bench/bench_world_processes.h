// Worlds played each in a process of its own, several at once: a world's database and
// its saved games stay in its process, and one world's failure cannot stop the others.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench_world_processes
{
// A sweep's setting from the environment: its number, or the fallback when unset or empty.
inline int32_t env_int(const char* name, int32_t fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? std::atoi(value) : fallback;
}

// Runs `child` for the worlds 1 to `worlds`, `jobs` processes at a time; the child's
// answer is its process's exit status. False when a process could not start or one
// world answered other than 0.
inline bool run(int32_t worlds, int32_t jobs, const std::function<int(int32_t)>& child)
{
    bool all = true;
    int32_t running = 0;
    for (int32_t world = 1; world <= worlds || running > 0;)
    {
        if (world <= worlds && running < jobs)
        {
            const pid_t pid = fork();
            if (pid == 0)
            {
                const int status = child(world);
                std::fflush(nullptr);
                _exit(status);
            }
            if (pid < 0)
                return false;
            ++running;
            ++world;
            continue;
        }
        int status = 0;
        if (wait(&status) > 0)
        {
            --running;
            all = all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    return all;
}
} // namespace bench_world_processes
