// Reading the texture basis.
#include "model/faces/kit/face_texture_basis.h"

#include "model/faces/kit/face_control_set.h"
#include "model/faces/kit/kit_file_reader.h"

// Reads the texture basis into one flat array of signed bytes, which get() indexes by coefficient,
// row, column and channel. The header and the exact length are checked before anything is stored,
// so a failed load keeps what was held before.
bool FACE_TEXTURE_BASIS::load(const std::string& path, std::string* problem)
{
    std::vector<uint8_t> bytes;
    if (!read_kit_file(path, bytes, 1 << 20))
    {
        if (problem != nullptr)
            *problem = "cannot read " + path;
        return false;
    }
    KIT_FILE_READER reader(bytes);
    if (!reader.read_header("VTEX", problem))
        return false;
    const size_t size = static_cast<size_t>(FACE_SYMMETRIC_TEXTURE_COUNT) * FACE_TEXTURE_BASIS_SIZE *
                        FACE_TEXTURE_BASIS_SIZE * 3;
    if (reader.left() != size)
    {
        if (problem != nullptr)
            *problem = "texture basis of the wrong size";
        return false;
    }
    offsets.resize(size);
    // The length check covers each of these reads, so their results need no test.
    for (int8_t& v : offsets)
    {
        uint8_t b = 0;
        reader.read_u8(b);
        v = static_cast<int8_t>(b);
    }
    coefficients = FACE_SYMMETRIC_TEXTURE_COUNT;
    return true;
}
