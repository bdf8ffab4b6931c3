#pragma once
// What the system reports about the machine it runs on, and three small process
// services: running another program in place of this one, and two sleeps.
#include <cstdint>
#include <memory>

struct SYSTEM_INFO
{
    uint8_t os_type = 0;      // 1 Intel Linux (platform_names.h)
    int32_t os_version = 0;   // 256 Generic
    std::unique_ptr<char[]> os_description;  // "%s %s\n" of uname's system name and release
    char host_name[256] = {};                // cut at its first "."
    int32_t cpu_count = 1;
    int32_t cpu_type = 0;                    // 2 Intel, 1 AMD, 0 other
    std::unique_ptr<int32_t[]> cpu_mhz;      // cpu_count entries
    int32_t memory_mb = 0;
    int32_t virtual_memory_mb = 0;
    int32_t free_memory_mb = 0;
    int32_t free_virtual_memory_mb = 0;
    int16_t drive_count = 0;
    std::unique_ptr<int32_t[]> drive_free_mb;  // drive_count entries
    char local_host_name[100] = {};
    char ip_address[20] = {};
    int16_t input_value = 0;
    bool joystick_present = false;
};

// Fills the record; every value that cannot be read keeps its default.
void get_system_info(SYSTEM_INFO* info);

// The processor fields (cpu_count, cpu_type, cpu_mhz) from a cpuinfo file, and the
// memory fields from a meminfo file; get_system_info reads /proc/cpuinfo and
// /proc/meminfo through them. A missing file leaves the defaults.
void read_cpu_info_file(SYSTEM_INFO* info, const char* path);
void read_memory_info_file(SYSTEM_INFO* info, const char* path);

class FOLDER;
// Gives the program file its owner's execute bit and replaces the running process with
// it, passing the program's own arguments and environment. Returns (false) only when
// that fails.
bool run_program(FOLDER* folder, const char* file_name);
// Sleeps ms / 1000 whole seconds first, then the rest in microseconds.
void sleep_milliseconds(uint32_t ms);
void sleep_seconds(int32_t s);
