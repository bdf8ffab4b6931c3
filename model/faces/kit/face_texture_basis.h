#pragma once
// The face's texture basis (facehi.vtex, magic "VTEX"): for each of the 50 texture
// coefficients a 32 x 32 field of red, green and blue offsets (int8, per unit of the
// coefficient, doubled), which the kit spreads smoothly over the skin picture.
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t FACE_TEXTURE_BASIS_SIZE = 32;

class FACE_TEXTURE_BASIS
{
  public:
    bool load(const std::string& path, std::string* problem);
    bool is_loaded() const { return !offsets.empty(); }
    int32_t count() const { return coefficients; }
    // Offset of coefficient k at field cell (x, y), channel c.
    int8_t get(int32_t k, int32_t x, int32_t y, int32_t c) const
    {
        return offsets[((static_cast<size_t>(k) * FACE_TEXTURE_BASIS_SIZE + y) * FACE_TEXTURE_BASIS_SIZE + x) * 3 +
                       c];
    }

  private:
    std::vector<int8_t> offsets;
    int32_t coefficients = 0;
};
