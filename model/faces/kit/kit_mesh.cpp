// The kit's models: reading, shape, texture and morphs.
#include "model/faces/kit/kit_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/faces/kit/face_coordinates.h"
#include "model/faces/kit/face_texture_basis.h"
#include "model/faces/kit/kit_file_reader.h"

namespace kit_mesh_impl
{
bool fail(std::string* problem, const char* text)
{
    if (problem != nullptr)
        *problem = text;
    return false;
}

bool read_block(KIT_FILE_READER& reader, int32_t count, int32_t vertices, std::vector<int16_t>& out)
{
    out.resize(static_cast<size_t>(count) * vertices * 3);
    for (int16_t& v : out)
        if (!reader.read_i16(v))
            return false;
    return true;
}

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
    if (v > KIT_MESH_MAX_VERTICES || t > KIT_MESH_MAX_TRIANGLES || b > 256 || d > 64 || s > 64)
        return fail(problem, "mesh counts out of range");
    // Every block must fit in the bytes left before anything is allocated for it.
    const size_t needed = static_cast<size_t>(v) * 20 + static_cast<size_t>(t) * 6 +
                          static_cast<size_t>(b + d + s) * v * 6;
    if (reader.left() != needed)
        return fail(problem, reader.left() < needed ? "mesh cut short" : "mesh longer than its counts say");
    auto fresh = std::make_unique<KIT_MESH>();
    fresh->rest.resize(v);
    fresh->uvs.resize(static_cast<size_t>(v) * 2);
    for (uint16_t i = 0; i < v; ++i)
    {
        KIT_VERTEX& p = fresh->rest[i];
        float u = 0, w = 0;
        reader.read_f32(p.x);
        reader.read_f32(p.y);
        reader.read_f32(p.z);
        reader.read_f32(u);
        reader.read_f32(w);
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
    if (basis_count != shape_count)
        return false;
    const size_t n = rest.size();
    for (int32_t k = 0; k < basis_count; ++k)
    {
        const float c = face.get_effective(block, k) * 0.01f;
        if (c == 0.0f)
            continue;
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
    texture = base_texture;
    if (texture.width == 0 || texture.height == 0)
        return false;
    constexpr int32_t n = FACE_TEXTURE_BASIS_SIZE;
    // The offsets summed on the small field first; spread over the picture afterwards.
    std::vector<float> field(static_cast<size_t>(n) * n * 3, 0.0f);
    if (basis_field.is_loaded())
        for (int32_t k = 0; k < basis_field.count(); ++k)
        {
            const float c = 2.0f * face.get_effective(block, FACE_SYMMETRIC_SHAPE_COUNT + FACE_ASYMMETRIC_SHAPE_COUNT + k);
            if (c == 0.0f)
                continue;
            for (int32_t y = 0; y < n; ++y)
                for (int32_t x = 0; x < n; ++x)
                    for (int32_t ch = 0; ch < 3; ++ch)
                        field[(static_cast<size_t>(y) * n + x) * 3 + ch] += c * basis_field.get(k, x, y, ch);
        }
    const bool use_detail = with_detail && detail != nullptr && detail->width > 0 && detail->height > 0;
    // The detail picture is stretched over the whole texture (bilinear) and scales each
    // channel by 1 + modulation x (d - 128) / 128.
    auto detail_at = [&](uint32_t x, uint32_t y)
    {
        const float gx = std::clamp((x + 0.5f) * detail->width / texture.width - 0.5f, 0.0f, detail->width - 1.0f);
        const float gy = std::clamp((y + 0.5f) * detail->height / texture.height - 0.5f, 0.0f, detail->height - 1.0f);
        const uint32_t x0 = static_cast<uint32_t>(gx), y0 = static_cast<uint32_t>(gy);
        const uint32_t x1 = std::min(x0 + 1, detail->width - 1), y1 = std::min(y0 + 1, detail->height - 1);
        const float tx = gx - x0, ty = gy - y0;
        return (detail->pixel(x0, y0)[0] * (1 - tx) + detail->pixel(x1, y0)[0] * tx) * (1 - ty) +
               (detail->pixel(x0, y1)[0] * (1 - tx) + detail->pixel(x1, y1)[0] * tx) * ty;
    };
    for (uint32_t y = 0; y < texture.height; ++y)
    {
        const float fy = std::clamp((y + 0.5f) * n / texture.height - 0.5f, 0.0f, n - 1.0f);
        const int32_t y0 = static_cast<int32_t>(fy), y1 = std::min(y0 + 1, n - 1);
        const float ty = fy - y0;
        for (uint32_t x = 0; x < texture.width; ++x)
        {
            const float fx = std::clamp((x + 0.5f) * n / texture.width - 0.5f, 0.0f, n - 1.0f);
            const int32_t x0 = static_cast<int32_t>(fx), x1 = std::min(x0 + 1, n - 1);
            const float tx = fx - x0;
            uint8_t* p = texture.pixel(x, y);
            const float factor = use_detail ? 1.0f + modulation * (detail_at(x, y) - 128.0f) / 128.0f : 1.0f;
            for (int32_t ch = 0; ch < 3; ++ch)
            {
                auto at = [&](int32_t xx, int32_t yy) { return field[(static_cast<size_t>(yy) * n + xx) * 3 + ch]; };
                const float offset = (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) +
                                     (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
                const float value = std::floor(std::clamp(p[ch] + offset, 0.0f, 255.0f) + 0.5f);
                p[ch] = to_byte(value * factor);
            }
        }
    }
    return true;
}

bool KIT_MESH::apply_morphs(const std::vector<float>& difference, const std::vector<float>& statistical,
                            std::vector<KIT_VERTEX>& out) const
{
    if (difference.size() != static_cast<size_t>(difference_count) ||
        statistical.size() != static_cast<size_t>(statistical_count))
        return false;
    out = shaped;
    const size_t n = shaped.size();
    auto add = [&](const std::vector<int16_t>& block, const std::vector<float>& values)
    {
        for (size_t k = 0; k < values.size(); ++k)
        {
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
