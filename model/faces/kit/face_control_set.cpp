// Reading the control set.
#include "model/faces/kit/face_control_set.h"

#include <cmath>
#include <memory>

#include "model/faces/kit/kit_file_reader.h"

// Reads the whole file into memory, checks its header and its three counts, then reads means,
// deviations and directions into a separate set. That set replaces this one in the last step, so
// each earlier return of false leaves the current statistics in use, with a reason in problem if
// the caller passed one.
bool FACE_CONTROL_SET::load(const std::string& path, std::string* problem)
{
    std::vector<uint8_t> bytes;
    if (!read_kit_file(path, bytes, 1 << 20))
    {
        if (problem != nullptr)
            *problem = "cannot read " + path;
        return false;
    }
    KIT_FILE_READER reader(bytes);
    if (!reader.read_header("VCTL", problem))
        return false;
    int16_t counts[3] = {};
    for (int16_t& c : counts)
        if (!reader.read_i16(c))
        {
            if (problem != nullptr)
                *problem = "kit.ctl is cut short";
            return false;
        }
    // The arrays have fixed sizes, so 50 + 30 + 50 = 130 values a row is the one layout the loops
    // below can read.
    if (counts[0] != FACE_SYMMETRIC_SHAPE_COUNT || counts[1] != FACE_ASYMMETRIC_SHAPE_COUNT ||
        counts[2] != FACE_SYMMETRIC_TEXTURE_COUNT)
    {
        if (problem != nullptr)
            *problem = "kit.ctl has other coefficient counts than 50, 30, 50";
        return false;
    }
    // Aside first: a failed read leaves the loaded set whole.
    auto fresh = std::make_unique<FACE_CONTROL_SET>();
    bool ok = true;
    // Each group stores its 130 means before its 130 deviations; once ok is false, no further
    // value is read.
    for (int32_t g = 0; g < FACE_GROUP_COUNT && ok; ++g)
    {
        for (float& v : fresh->mean[g])
            ok = ok && reader.read_f32(v) && std::isfinite(v);
        for (float& v : fresh->deviation[g])
            ok = ok && reader.read_f32(v) && std::isfinite(v) && v > 0.0f;
    }
    for (float* direction :
         {fresh->age_direction, fresh->gender_direction, fresh->mix_direction, fresh->weight_direction})
        for (int32_t i = 0; i < FACE_COEFFICIENT_COUNT && ok; ++i)
            ok = reader.read_f32(direction[i]) && std::isfinite(direction[i]);
    // Left-over bytes fail too: 1040 group values and 520 direction values must end the file
    // exactly.
    if (!ok || reader.left() != 0)
    {
        if (problem != nullptr)
            *problem = ok ? "kit.ctl is longer than its counts say" : "kit.ctl is cut short or holds a value out of range";
        return false;
    }
    fresh->loaded = true;
    *this = *fresh;
    return true;
}
