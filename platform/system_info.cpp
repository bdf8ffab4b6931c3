#include "platform/system_info.h"

#include "platform/drive_list.h"
#include "platform/folder.h"
#include "platform/host_lookup.h"
#include "platform/joystick.h"
#include "platform/mouse_handler.h"
#include "platform/program_entry.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

extern char** environ;

namespace system_info_impl
{
bool starts_with(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The number after a key: blanks, tabs and ':' skipped, then a decimal number.
long read_value_after(const char* line, const char* key)
{
    const char* p = line + std::strlen(key);
    while (*p == ' ' || *p == '\t' || *p == ':')
        ++p;
    long value = 0;
    if (std::sscanf(p, "%ld", &value) != 1)
        return 0;
    return value;
}

int32_t count_processors(const char* path)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return 0;
    int32_t count = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, file))
    {
        if (starts_with(line, "processor"))
            ++count;
    }
    std::fclose(file);
    return count;
}

int32_t clamp_to_int32(long long value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
} // namespace system_info_impl

void read_cpu_info_file(SYSTEM_INFO* info, const char* path)
{
    info->cpu_mhz.reset();
    int32_t count = system_info_impl::count_processors(path);
    info->cpu_count = count > 0 ? count : 1;
    info->cpu_mhz.reset(new (std::nothrow) int32_t[info->cpu_count]());
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return;
    int32_t current = -1;  // lines before the first processor belong to none
    char line[1024];
    while (std::fgets(line, sizeof line, file))
    {
        if (system_info_impl::starts_with(line, "processor"))
        {
            ++current;
            if (info->cpu_mhz && current < info->cpu_count)
                info->cpu_mhz[current] = 0;
            continue;
        }
        if (current < 0)
            continue;
        if (system_info_impl::starts_with(line, "vendor_id"))
        {
            if (std::strstr(line, "Intel"))
                info->cpu_type = 2;
            else if (std::strstr(line, "AMD"))
                info->cpu_type = 1;
            else
                info->cpu_type = 0;
        }
        else if (system_info_impl::starts_with(line, "cpu MHz"))
        {
            if (info->cpu_mhz && current < info->cpu_count)
                info->cpu_mhz[current] =
                    system_info_impl::clamp_to_int32(system_info_impl::read_value_after(line, "cpu MHz"));
        }
    }
    std::fclose(file);
}

void read_memory_info_file(SYSTEM_INFO* info, const char* path)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return;
    long mem_total = 0, mem_free = 0, swap_total = 0, swap_free = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, file))
    {
        if (system_info_impl::starts_with(line, "MemTotal:"))
            mem_total = system_info_impl::read_value_after(line, "MemTotal:");
        else if (system_info_impl::starts_with(line, "MemFree:"))
            mem_free = system_info_impl::read_value_after(line, "MemFree:");
        else if (system_info_impl::starts_with(line, "SwapTotal:"))
            swap_total = system_info_impl::read_value_after(line, "SwapTotal:");
        else if (system_info_impl::starts_with(line, "SwapFree:"))
            swap_free = system_info_impl::read_value_after(line, "SwapFree:");
    }
    std::fclose(file);
    info->memory_mb = system_info_impl::clamp_to_int32(mem_total / 1024);
    info->virtual_memory_mb = system_info_impl::clamp_to_int32(mem_total / 1024 + swap_total / 1024);
    info->free_memory_mb = system_info_impl::clamp_to_int32(mem_free / 1024);
    info->free_virtual_memory_mb = system_info_impl::clamp_to_int32(mem_free / 1024 + swap_free / 1024);
}

void get_system_info(SYSTEM_INFO* info)
{
    if (info == nullptr)
        return;
    // The socket layer's table is not opened here: its only effect is its own user
    // count, and the two look-ups below are the platform's (host_lookup.h).
    info->cpu_mhz.reset();
    info->os_description.reset();
    info->drive_free_mb.reset();

    info->os_type = 1;
    info->os_version = 256;
    utsname names;
    if (uname(&names) == 0)
    {
        size_t size = std::strlen(names.sysname) + std::strlen(names.release) + 3;
        info->os_description.reset(new (std::nothrow) char[size]);
        if (info->os_description)
            std::snprintf(info->os_description.get(), size, "%s %s\n", names.sysname, names.release);
    }

    std::memset(info->host_name, 0, sizeof info->host_name);
    if (gethostname(info->host_name, sizeof info->host_name - 1) == 0)
    {
        info->host_name[sizeof info->host_name - 1] = '\0';
        if (char* dot = std::strchr(info->host_name, '.'))
            *dot = '\0';
    }
    else
        info->host_name[0] = '\0';

    read_cpu_info_file(info, "/proc/cpuinfo");
    read_memory_info_file(info, "/proc/meminfo");

    info->drive_count = get_drive_list_count();
    if (info->drive_count > 0)
        info->drive_free_mb.reset(new (std::nothrow) int32_t[info->drive_count]());
    if (info->drive_free_mb)
    {
        for (int16_t i = 0; i < info->drive_count; ++i)
        {
            FOLDER root;
            struct statfs status;
            if (!get_drive_list_entry_path(&root, i) || statfs(root.path_text(), &status) != 0)
                continue;
            long long bytes = static_cast<long long>(status.f_bavail) * static_cast<long long>(status.f_bsize);
            info->drive_free_mb[i] = system_info_impl::clamp_to_int32(bytes / 1048576);
        }
    }

    look_up_local_host_name(info->local_host_name, sizeof info->local_host_name);
    look_up_host_address(info->local_host_name, info->ip_address, sizeof info->ip_address);

    info->input_value = get_known_mouse_button_count();
    int32_t joystick = open_joystick_device(1);
    info->joystick_present = joystick >= 0;
    if (joystick >= 0)
        close(joystick);
}

bool run_program(FOLDER* folder, const char* file_name)
{
    if (folder == nullptr || file_name == nullptr || *file_name == '\0' || std::strchr(file_name, '/'))
        return false;
    char path[FOLDER_PATH_SIZE + 256];
    std::snprintf(path, sizeof path, "%s", folder->get_path(file_name));
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Only the owner gets the execute bit: the file's group and others gain nothing.
    if (chmod(path, (status.st_mode & 07777) | S_IXUSR) != 0)
        return false;
    char** argv = get_kept_argv();
    char** envp = get_kept_envp();
    char* fallback_argv[] = {path, nullptr};
    execve(path, argv ? argv : fallback_argv, envp ? envp : environ);
    return false;
}

void sleep_milliseconds(uint32_t ms)
{
    if (ms >= 1000)
        sleep_seconds(static_cast<int32_t>(ms / 1000));
    timespec rest = {0, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR)
    {
    }
}

void sleep_seconds(int32_t s)
{
    if (s <= 0)
        return;
    timespec whole = {s, 0};
    while (nanosleep(&whole, &whole) != 0 && errno == EINTR)
    {
    }
}
