/*
 * Copies a file piece by piece through zlib, in one direction or the other, between two names of
 * the same folder. Both functions collect failures in one flag, close both streams, and only then
 * delete the output if the flag says something went wrong. An existing output file is overwritten,
 * so after a failure its earlier content is gone too.
 */
#include "platform/gzip_file.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/folder.h"

namespace gzip_file_impl
{
constexpr int COMPRESS_PIECE = 4096;
constexpr int EXPAND_PIECE = 4095;
} // namespace gzip_file_impl

bool gzip_file(const char* name, const FOLDER* folder)
{
    using namespace gzip_file_impl;
    if (name == nullptr || *name == '\0' || folder == nullptr)
        return false;
    std::string gz_name = std::string(name) + ".gz";
    FILE* source = folder->open_file(name, "rb");
    if (source == nullptr)
        return false;
    std::string gz_path = folder->get_path(gz_name.c_str());
    gzFile out = gzopen(gz_path.c_str(), "wb");
    if (out == nullptr)
    {
        std::fclose(source);
        return false;
    }
    char piece[COMPRESS_PIECE];
    bool ok = true;
    for (;;)
    {
        size_t got = std::fread(piece, 1, sizeof(piece), source);
        // gzwrite answers 0 on an error, so any count other than the one asked for is a failure.
        if (got > 0 && gzwrite(out, piece, static_cast<unsigned>(got)) != static_cast<int>(got))
        {
            ok = false;
            break;
        }
        // A short read means the end of the file or a read error, and ferror tells which. A source
        // of exactly 8192 bytes ends on a third read of 0 bytes.
        if (got < sizeof(piece))
        {
            if (std::ferror(source))
                ok = false;
            break;
        }
    }
    // Closing writes the remaining compressed data and the trailer, so a full disk may show up
    // only here.
    if (gzclose(out) != Z_OK)
        ok = false;
    std::fclose(source);
    if (!ok)
        folder->delete_file(gz_name.c_str());
    return ok;
}

bool ungzip_file(const char* gzip_name, const char* target_name, const FOLDER* folder)
{
    using namespace gzip_file_impl;
    if (gzip_name == nullptr || target_name == nullptr || folder == nullptr || *gzip_name == '\0' ||
        *target_name == '\0' || std::strcmp(gzip_name, target_name) == 0)
        return false;
    // The source is opened first, so a missing one leaves the target untouched.
    FILE* probe = folder->open_file(gzip_name, "rb");
    if (probe == nullptr)
        return false;
    std::fclose(probe);
    std::string gz_path = folder->get_path(gzip_name);
    gzFile in = gzopen(gz_path.c_str(), "rb");
    if (in == nullptr)
        return false;
    FILE* out = folder->open_file(target_name, "wb");
    if (out == nullptr)
    {
        gzclose(in);
        return false;
    }
    char piece[EXPAND_PIECE];
    bool ok = true;
    bool first = true;
    for (;;)
    {
        int got = gzread(in, piece, sizeof(piece));
        // zlib passes a file without the gzip header through unchanged; that is not an
        // archive this program wrote.
        if (first && gzdirect(in))
        {
            ok = false;
            break;
        }
        first = false;
        if (got < 0)
        {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (std::fwrite(piece, 1, static_cast<size_t>(got), out) != static_cast<size_t>(got))
        {
            ok = false;
            break;
        }
    }
    int error_code = Z_OK;
    // Has to be asked before gzclose, which frees the stream and its error state.
    gzerror(in, &error_code);
    if (error_code != Z_OK)
        ok = false;
    // gzclose reports a stream that ended in the middle (a truncated file).
    if (gzclose(in) != Z_OK)
        ok = false;
    // Buffered bytes may reach the disk only on closing, so this result counts as a write.
    if (std::fclose(out) != 0)
        ok = false;
    if (!ok)
        folder->delete_file(target_name);
    return ok;
}
