// The kit's models: reading, shape, texture and morphs.
#include "model/faces/kit/kit_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "model/faces/kit/face_coordinates.h"
#include "model/faces/kit/face_texture_basis.h"
#include "model/faces/kit/kit_file_reader.h"

namespace kit_mesh_impl
{
// Turns a mesh file and a picture into a drawable model, then reshapes and recolours it for a
// face. load fills the rest positions and the displacement blocks; apply_shape builds the shaped
// vertices from the rest positions, and apply_morphs adds morphs to a copy of the shaped ones, so
// a new shape must be applied before its morphs. compute_texture works separately, from the base
// picture. Each step starts again from stored data, so repeated calls do not add up.
bool fail(std::string* problem, const char* text)
{
    if (problem != nullptr)
        *problem = text;
    return false;
}

// Fills one displacement block: vector after vector, each with x, y, z for every vertex. A count
// of 0 gives an empty block and succeeds. The caller must have bounded the counts, because the
// resize comes before the first read.
bool read_block(KIT_FILE_READER& reader, int32_t count, int32_t vertices, std::vector<int16_t>& out)
{
    out.resize(static_cast<size_t>(count) * vertices * 3);
    for (int16_t& v : out)
        if (!reader.read_i16(v))
            return false;
    return true;
}

// Rounds to the nearest step. The clamp comes before the half is added, so 300 becomes 255.5 and
// truncates to 255, still within a byte; 99.5 gives 100.
uint8_t to_byte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}
} // namespace kit_mesh_impl

bool KIT_MESH::load(const std::string& mesh_path, const RGBA_TEXTURE& picture, std::string* problem)
{
    using namespace kit_mesh_impl;
    std::vector<uint8_t> bytes;
    if (!read_kit_file(mesh_path, bytes, 16u << 20))
        return fail(problem, "cannot read the mesh file");
    KIT_FILE_READER reader(bytes);
    if (!reader.read_header("VMSH", problem))
        return false;
    uint16_t v = 0, t = 0, b = 0, d = 0, s = 0, tw = 0, th = 0;
    int16_t layer = 0;
    if (!reader.read_u16(v) || !reader.read_u16(t) || !reader.read_u16(b) || !reader.read_u16(d) ||
        !reader.read_u16(s) || !reader.read_i16(layer) || !reader.read_u16(tw) || !reader.read_u16(th))
        return fail(problem, "mesh header cut short");
    // These limits also bound the sum below: at most 4096 x 20 + 8192 x 6 + 384 x 4096 x 6 =
    // 9568256 bytes, well inside the 16 MiB read budget.
    if (v > KIT_MESH_MAX_VERTICES || t > KIT_MESH_MAX_TRIANGLES || b > 256 || d > 64 || s > 64)
        return fail(problem, "mesh counts out of range");
    // Every block must fit in the bytes left before anything is allocated for it.
    const size_t needed = static_cast<size_t>(v) * 20 + static_cast<size_t>(t) * 6 +
                          static_cast<size_t>(b + d + s) * v * 6;
    if (reader.left() != needed)
        return fail(problem, reader.left() < needed ? "mesh cut short" : "mesh longer than its counts say");
    // Built aside and moved over this mesh only at the end, so a failure part way changes nothing.
    // The move replaces the whole object, gamma and detail pointer included, so set_gamma and
    // set_detail have to be called after load.
    auto fresh = std::make_unique<KIT_MESH>();
    fresh->rest.resize(v);
    fresh->uvs.resize(static_cast<size_t>(v) * 2);
    for (uint16_t i = 0; i < v; ++i)
    {
        KIT_VERTEX& p = fresh->rest[i];
        float u = 0, w = 0;
        // The exact length check above guarantees these bytes, so only the values are tested, not
        // the read results.
        reader.read_f32(p.x);
        reader.read_f32(p.y);
        reader.read_f32(p.z);
        reader.read_f32(u);
        reader.read_f32(w);
        // The ranges are written as negated "inside" tests so that a NaN in u or w fails them too;
        // u < 0 || u > 1 would let it through.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !(u >= 0 && u <= 1) ||
            !(w >= 0 && w <= 1))
            return fail(problem, "mesh vertex out of range");
        fresh->uvs[i * 2u] = u;
        fresh->uvs[i * 2u + 1] = w;
    }
    fresh->triangles.resize(static_cast<size_t>(t) * 3);
    for (int32_t& index : fresh->triangles)
    {
        uint16_t k = 0;
        reader.read_u16(k);
        // An index equal to the vertex count is already one past the end. With no vertices at all,
        // every index is refused.
        if (k >= v)
            return fail(problem, "mesh triangle index out of range");
        index = k;
    }
    if (!read_block(reader, b, v, fresh->basis) || !read_block(reader, d, v, fresh->differences) ||
        !read_block(reader, s, v, fresh->statistics))
        return fail(problem, "mesh cut short");
    fresh->basis_count = b;
    fresh->difference_count = d;
    fresh->statistical_count = s;
    fresh->statistical_vertex_counts.assign(s, v);
    fresh->draw_layer = layer;
    fresh->shaped = fresh->rest;
    fresh->vertices = fresh->rest;
    // Two copies are kept because compute_texture overwrites texture and needs the untouched
    // picture to start from next time.
    fresh->texture = picture;
    fresh->base_texture = picture;
    *this = std::move(*fresh);
    return true;
}

bool KIT_MESH::apply_shape(const FACE_COORDINATES& face, const FACE_COORD_BLOCK& block)
{
    shaped = rest;
    if (basis_count == 0)
    {
        vertices = shaped;
        return true;
    }
    const int32_t shape_count = FACE_SYMMETRIC_SHAPE_COUNT + FACE_ASYMMETRIC_SHAPE_COUNT;
    // A basis of another length cannot be matched to the face's coefficients, so it is refused
    // before any vertex is moved; vertices then still holds the previous shape.
    if (basis_count != shape_count)
        return false;
    const size_t n = rest.size();
    for (int32_t k = 0; k < basis_count; ++k)
    {
        // Displacements are stored in hundredths: a stored 250 with a coefficient of 2 moves the
        // vertex by 250 x 2 x 0.01 = 5 millimetres.
        const float c = face.get_effective(block, k) * 0.01f;
        if (c == 0.0f)
            continue;
        // Vector k starts after k whole vectors of n vertices with three values each, the order
        // read_block stored them in.
        const int16_t* d = basis.data() + static_cast<size_t>(k) * n * 3;
        for (size_t i = 0; i < n; ++i)
        {
            shaped[i].x += c * d[i * 3];
            shaped[i].y += c * d[i * 3 + 1];
            shaped[i].z += c * d[i * 3 + 2];
        }
    }
    vertices = shaped;
    return true;
}

bool KIT_MESH::compute_texture(const FACE_COORDINATES& face, const FACE_COORD_BLOCK& block,
                               const FACE_TEXTURE_BASIS& basis_field, bool with_detail, float modulation)
{
    using namespace kit_mesh_impl;
    // Starting from the base picture keeps the offsets of an earlier call from piling up. It also
    // restores alpha, which the loops below leave alone.
    texture = base_texture;
    if (texture.width == 0 || texture.height == 0)
        return false;
    constexpr int32_t n = FACE_TEXTURE_BASIS_SIZE;
    // The offsets summed on the small field first; spread over the picture afterwards.
    std::vector<float> field(static_cast<size_t>(n) * n * 3, 0.0f);
    // Without a loaded basis the field stays zero, and only the detail picture can change the
    // texture.
    if (basis_field.is_loaded())
        for (int32_t k = 0; k < basis_field.count(); ++k)
        {
            // Texture coefficients follow the symmetric and asymmetric shape ones in the effective
            // numbering. The factor 2 belongs to the stored scale: an offset of 10 with a
            // coefficient of 1.5 shifts the channel by 30 steps.
            const float c = 2.0f * face.get_effective(block, FACE_SYMMETRIC_SHAPE_COUNT + FACE_ASYMMETRIC_SHAPE_COUNT + k);
            if (c == 0.0f)
                continue;
            for (int32_t y = 0; y < n; ++y)
                for (int32_t x = 0; x < n; ++x)
                    for (int32_t ch = 0; ch < 3; ++ch)
                        field[(static_cast<size_t>(y) * n + x) * 3 + ch] += c * basis_field.get(k, x, y, ch);
        }
    // A missing or empty detail picture is treated like with_detail being false, so the code
    // guarded by this flag may use the pointer freely.
    const bool use_detail = with_detail && detail != nullptr && detail->width > 0 && detail->height > 0;
    // Where each column and row falls on the small field and on the detail picture: the
    // same for every row (column), so worked out once. The detail picture is stretched
    // over the whole texture (bilinear) and scales each channel by
    // 1 + modulation x (d - 128) / 128.
    struct SPAN
    {
        int32_t field0, field1;
        float field_t;
        uint32_t detail0, detail1;
        float detail_t;
    };
    auto make_spans = [&](uint32_t count, uint32_t detail_count)
    {
        std::vector<SPAN> spans(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            SPAN& s = spans[i];
            // Maps pixel centres onto cell centres. For a 256-wide texture, column 100 gives 100.5
            // x 32 / 256 - 0.5 = 12.0625: cell 12 blended with 1/16 of cell 13. Column 0 would
            // give -0.4375 and is clamped to 0.
            const float f = std::clamp((i + 0.5f) * n / count - 0.5f, 0.0f, n - 1.0f);
            s.field0 = static_cast<int32_t>(f);
            // At the far edge f is 31, so both cells are 31 and no read goes past the field.
            s.field1 = std::min(s.field0 + 1, n - 1);
            s.field_t = f - s.field0;
            if (use_detail)
            {
                const float g = std::clamp((i + 0.5f) * detail_count / count - 0.5f, 0.0f, detail_count - 1.0f);
                s.detail0 = static_cast<uint32_t>(g);
                s.detail1 = std::min(s.detail0 + 1, detail_count - 1);
                s.detail_t = g - s.detail0;
            }
        }
        return spans;
    };
    const std::vector<SPAN> columns = make_spans(texture.width, use_detail ? detail->width : 1);
    const std::vector<SPAN> rows = make_spans(texture.height, use_detail ? detail->height : 1);
    // A row's sums across (each field row and each detail row blended between its two
    // columns) are shared by the neighbouring rows that fall on the same field and
    // detail rows: kept until the row moves on, then worked out again, each the same
    // expression as before, so the same values.
    const uint32_t w = texture.width;
    std::vector<float> across0(static_cast<size_t>(w) * 3), across1(static_cast<size_t>(w) * 3);
    std::vector<float> detail0(use_detail ? w : 0), detail1(use_detail ? w : 0);
    // No real row has these numbers, so the first picture row always fills the buffers.
    int32_t across_rows[2] = {-1, -1};
    uint32_t detail_rows[2] = {UINT32_MAX, UINT32_MAX};
    const auto fill_across = [&](const float* field_row, std::vector<float>& out)
    {
        for (uint32_t x = 0; x < w; ++x)
        {
            const SPAN& column = columns[x];
            const float tx = column.field_t;
            for (int32_t ch = 0; ch < 3; ++ch)
                out[static_cast<size_t>(x) * 3 + ch] =
                    field_row[column.field0 * 3 + ch] * (1 - tx) + field_row[column.field1 * 3 + ch] * tx;
        }
    };
    const auto fill_detail = [&](uint32_t detail_row, std::vector<float>& out)
    {
        for (uint32_t x = 0; x < w; ++x)
        {
            const SPAN& column = columns[x];
            const float dx = column.detail_t;
            // Only the first channel of the detail picture is used; one value scales red, green
            // and blue alike.
            out[x] = detail->pixel(column.detail0, detail_row)[0] * (1 - dx) +
                     detail->pixel(column.detail1, detail_row)[0] * dx;
        }
    };
    for (uint32_t y = 0; y < texture.height; ++y)
    {
        const SPAN& row = rows[y];
        const float ty = row.field_t;
        if (across_rows[0] != row.field0 || across_rows[1] != row.field1)
        {
            fill_across(field.data() + static_cast<size_t>(row.field0) * n * 3, across0);
            fill_across(field.data() + static_cast<size_t>(row.field1) * n * 3, across1);
            across_rows[0] = row.field0;
            across_rows[1] = row.field1;
        }
        if (use_detail && (detail_rows[0] != row.detail0 || detail_rows[1] != row.detail1))
        {
            fill_detail(row.detail0, detail0);
            fill_detail(row.detail1, detail1);
            detail_rows[0] = row.detail0;
            detail_rows[1] = row.detail1;
        }
        uint8_t* p = texture.pixel(0, y);
        for (uint32_t x = 0; x < w; ++x, p += 4)
        {
            float factor = 1.0f;
            if (use_detail)
            {
                const float dy = row.detail_t;
                const float d = detail0[x] * (1 - dy) + detail1[x] * dy;
                // With modulation 1, a detail value of 192 gives 1.5, 128 gives 1 and 64 gives
                // 0.5. A modulation of 0 switches the effect off.
                factor = 1.0f + modulation * (d - 128.0f) / 128.0f;
            }
            for (int32_t ch = 0; ch < 3; ++ch)
            {
                const float offset =
                    across0[static_cast<size_t>(x) * 3 + ch] * (1 - ty) + across1[static_cast<size_t>(x) * 3 + ch] * ty;
                // Rounded to the nearest step: the sum is at least 0.5 here, so its floor
                // is its truncation (no library call for every channel of the picture).
                const float value =
                    static_cast<float>(static_cast<int32_t>(std::clamp(p[ch] + offset, 0.0f, 255.0f) + 0.5f));
                // The detail factor applies to the value already rounded and clamped: 100 with an
                // offset of 20.3 becomes 120, and a factor of 1.5 makes it 180. The product can
                // pass 255 again, hence the second clamp in to_byte.
                p[ch] = to_byte(value * factor);
            }
        }
    }
    return true;
}

bool KIT_MESH::apply_morphs(const std::vector<float>& difference, const std::vector<float>& statistical,
                            std::vector<KIT_VERTEX>& out) const
{
    // Both lengths are checked before out is touched, because add takes its number of vectors from
    // the value list and would otherwise run past the block.
    if (difference.size() != static_cast<size_t>(difference_count) ||
        statistical.size() != static_cast<size_t>(statistical_count))
        return false;
    out = shaped;
    const size_t n = shaped.size();
    auto add = [&](const std::vector<int16_t>& block, const std::vector<float>& values)
    {
        for (size_t k = 0; k < values.size(); ++k)
        {
            // Same hundredths scale as in apply_shape; zero values skip the pass over the
            // vertices.
            const float c = values[k] * 0.01f;
            if (c == 0.0f)
                continue;
            const int16_t* d = block.data() + k * n * 3;
            for (size_t i = 0; i < n; ++i)
            {
                out[i].x += c * d[i * 3];
                out[i].y += c * d[i * 3 + 1];
                out[i].z += c * d[i * 3 + 2];
            }
        }
    };
    add(differences, difference);
    add(statistics, statistical);
    return true;
}
