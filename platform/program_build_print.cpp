#include "platform/program_build_print.h"

#include <sys/stat.h>

#include <cstring>

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace program_build_print_impl
{
constexpr uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr uint64_t FNV_PRIME = 1099511628211ULL;

uint64_t fold(uint64_t print, const void* bytes, size_t length)
{
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i)
        print = (print ^ b[i]) * FNV_PRIME;
    return print;
}

#if defined(__linux__)
// The GNU build id among the notes of the program (the first object the loader lists).
uint64_t read_build_id()
{
    uint64_t print = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data)
        {
            auto* found = static_cast<uint64_t*>(data);
            for (int32_t i = 0; i < info->dlpi_phnum && *found == 0; ++i)
            {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE)
                    continue;
                const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
                const unsigned char* end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end)
                {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const unsigned char* name = at + sizeof note;
                    const unsigned char* desc = name + ((note.n_namesz + 3u) & ~3u);
                    const unsigned char* next = desc + ((note.n_descsz + 3u) & ~3u);
                    if (next > end || next <= at)
                        break;
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0 && note.n_descsz > 0)
                    {
                        *found = fold(FNV_OFFSET, desc, note.n_descsz) | 1u;
                        break;
                    }
                    at = next;
                }
            }
            return 1;
        },
        &print);
    return print;
}
#endif

uint64_t read_program_file_print()
{
    struct stat info
    {
    };
    if (::stat("/proc/self/exe", &info) != 0)
        return 0;
    uint64_t print = FNV_OFFSET;
    for (int64_t part : {static_cast<int64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
                         static_cast<int64_t>(info.st_mtim.tv_nsec), static_cast<int64_t>(info.st_ino)})
        print = fold(print, &part, sizeof part);
    return print | 1u;
}
} // namespace program_build_print_impl

uint64_t get_program_build_print()
{
    using namespace program_build_print_impl;
    // The program's build does not change while it runs.
    static const uint64_t print = []
    {
        uint64_t found = 0;
#if defined(__linux__)
        found = read_build_id();
#endif
        return found != 0 ? found : read_program_file_print();
    }();
    return print;
}
