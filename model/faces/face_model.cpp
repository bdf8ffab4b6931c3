// The face models' normals and mip chains.
#include "model/faces/face_model.h"

#include <algorithm>
#include <cmath>

#include "model/faces/myfacegen.h"

// Prepares a face mesh for drawing: one unit normal per usable vertex, and a mip chain made from
// the skin texture with its rows flipped. Usable vertices are those within both the mesh and the
// smallest statistical count, and the normals and the mapping test rest on that number. A mapping
// of 0 means the texture coordinates fit neither the corners nor the vertices, and the mip chain
// is then dropped. set_model_texture changes only the source picture, so make_model_mipmaps must
// run after it for the chain to follow.
int32_t FACE_MODEL::get_usable_vertex_count() const
{
    int32_t n = static_cast<int32_t>(mesh.vertices.size());
    for (int32_t covered : mesh.statistical_vertex_counts)
        n = std::min(n, covered);
    return n;
}

// Gives 2 when every triangle and quad corner has its own coordinate index, 1 when there are no
// such indices and exactly one coordinate pair per usable vertex, else 0. For 1, 5000 usable
// vertices need 10000 values in uvs.
int32_t FACE_MODEL::get_texture_mapping() const
{
    const size_t uv_count = mesh.uvs.size() / 2;
    if (uv_count >= 1 && mesh.triangle_uv_indices.size() == mesh.triangles.size() &&
        mesh.quad_uv_indices.size() == mesh.quads.size() && !mesh.triangle_uv_indices.empty())
        return 2;
    if (uv_count == static_cast<size_t>(get_usable_vertex_count()) && mesh.triangle_uv_indices.empty() &&
        mesh.quad_uv_indices.empty())
        return 1;
    return 0;
}

void compute_model_normals(FACE_MODEL& model)
{
    if (model.get_texture_mapping() == 0)
        model.mipmaps.clear();
    const int32_t n = model.get_usable_vertex_count();
    // Zeroed on each call because the faces below add to it; without this a second run would pile
    // onto the old normals.
    model.normals.assign(static_cast<size_t>(std::max(0, n)) * 3, 0.0f);
    const std::vector<KIT_VERTEX>& v = model.mesh.vertices;
    auto add = [&](int32_t index, long double x, long double y, long double z)
    {
        if (index < 0 || index >= n)
            return;
        float* p = model.normals.data() + static_cast<size_t>(index) * 3;
        p[0] = static_cast<float>(p[0] + x);
        p[1] = static_cast<float>(p[1] + y);
        p[2] = static_cast<float>(p[2] + z);
    };
    auto unit = [](long double& x, long double& y, long double& z)
    {
        const long double len = std::sqrt(x * x + y * y + z * z);
        // A zero length is left alone, which avoids dividing by zero. A face without area adds
        // nothing, and a vertex without faces keeps a zero normal.
        if (len > 0)
        {
            x /= len;
            y /= len;
            z /= len;
        }
    };
    const std::vector<int32_t>& t = model.mesh.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
    {
        // One corner outside the usable range drops the whole triangle, before any vertex is read.
        if (t[i] >= n || t[i + 1] >= n || t[i + 2] >= n || t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0)
            continue;
        const KIT_VERTEX &a = v[static_cast<size_t>(t[i])], &b = v[static_cast<size_t>(t[i + 1])],
                         &c = v[static_cast<size_t>(t[i + 2])];
        const long double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const long double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
        // Cross product of two edges: (0,0,0), (1,0,0), (0,1,0) gives +z, so the corner order
        // decides which way the normal points.
        long double x = uy * wz - uz * wy, y = uz * wx - ux * wz, z = ux * wy - uy * wx;
        // Scaled to length 1 before adding, so large and small faces count equally at a shared
        // vertex.
        unit(x, y, z);
        for (int k = 0; k < 3; ++k)
            add(t[i + k], x, y, z);
    }
    const std::vector<int32_t>& q = model.mesh.quads;
    for (size_t i = 0; i + 3 < q.size(); i += 4)
    {
        long double x = 0, y = 0, z = 0;
        bool inside = true;
        for (int k = 0; k < 4; ++k)
            inside = inside && q[i + k] >= 0 && q[i + k] < n;
        if (!inside)
            continue;
        // Newell's method sums over the four edges, the last wrapping back to corner 0, so it also
        // suits quads that are not flat. A unit square in the same turning order as the triangle
        // example gives z = 2, again +z.
        for (int k = 0; k < 4; ++k)
        {
            const KIT_VERTEX& p = v[static_cast<size_t>(q[i + k])];
            const KIT_VERTEX& r = v[static_cast<size_t>(q[i + (k + 1) % 4])];
            x += (static_cast<long double>(p.y) - r.y) * (static_cast<long double>(p.z) + r.z);
            y += (static_cast<long double>(p.z) - r.z) * (static_cast<long double>(p.x) + r.x);
            z += (static_cast<long double>(p.x) - r.x) * (static_cast<long double>(p.y) + r.y);
        }
        unit(x, y, z);
        for (int k = 0; k < 4; ++k)
            add(q[i + k], x, y, z);
    }
    for (size_t i = 0; i + 2 < model.normals.size(); i += 3)
    {
        long double x = model.normals[i], y = model.normals[i + 1], z = model.normals[i + 2];
        unit(x, y, z);
        model.normals[i] = static_cast<float>(x);
        model.normals[i + 1] = static_cast<float>(y);
        model.normals[i + 2] = static_cast<float>(z);
    }
}

void make_model_mipmaps(FACE_MODEL& model, int16_t index)
{
    const RGBA_TEXTURE& texture = model.mesh.texture;
    const uint32_t w = texture.width, h = texture.height;
    if (w == 0 || h == 0)
    {
        model.mipmaps.clear();
        return;
    }
    // A model without usable vertices skips this test and still gets a chain from its texture.
    if (model.get_usable_vertex_count() > 0 && model.get_texture_mapping() == 0)
    {
        model.mipmaps.clear();
        return;
    }
    const auto log2_floor = [](uint32_t x)
    {
        int32_t l = 0;
        while ((x >> (l + 1)) != 0)
            ++l;
        return l;
    };
    const int32_t lw = log2_floor(w), lh = log2_floor(h);
    // Sides are rounded down to powers of two. A 600 x 300 texture starts at 512 x 256 and has 10
    // levels; the first 9, down to 2 x 1, halve both sides.
    const int32_t levels = log2_floor(std::max(w, h)) + 1;
    const int32_t full = log2_floor(std::min(w, h)) + 1;
    model.mipmaps.resize(static_cast<size_t>(levels));
    uint32_t long_side = 0;
    for (int32_t j = 0; j < levels; ++j)
    {
        uint32_t ew = 0, eh = 0;
        if (j < full)
        {
            ew = (1u << lw) >> j;
            eh = (1u << lh) >> j;
            long_side = std::max(ew, eh);
        }
        else
        {
            // Once the short side has reached 1, only the long side goes on halving.
            long_side = std::max(1u, long_side / 2);
            ew = w >= h ? long_side : 1;
            eh = w >= h ? 1 : long_side;
        }
        RGBA_TEXTURE& e = model.mipmaps[static_cast<size_t>(j)];
        // Levels that already have the right size keep their buffers when the chain is made again.
        if (e.width != ew || e.height != eh)
            e.resize(ew, eh);
    }
    // A side that is not a power of two is cut to the level's size before the flip.
    RGBA_TEXTURE& top = model.mipmaps[0];
    const uint32_t tw = top.width, th = top.height;
    for (uint32_t r = 0; r < th; ++r)
    {
        // Row 0 of the level takes the last row kept from the source. Source rows are w pixels
        // apart and level rows tw, which differ when the width was cut.
        const uint32_t source_row = th - 1 - r;
        std::copy_n(texture.bytes.data() + static_cast<size_t>(source_row) * w * 4, static_cast<size_t>(tw) * 4,
                    top.bytes.data() + static_cast<size_t>(r) * tw * 4);
    }
    // Stopping at full means the level above has both sides at least 2, so the reads at 2x + 1 and
    // 2y + 1 stay inside it.
    for (int32_t l = 1; l < full; ++l)
    {
        const RGBA_TEXTURE& up = model.mipmaps[static_cast<size_t>(l - 1)];
        RGBA_TEXTURE& e = model.mipmaps[static_cast<size_t>(l)];
        for (uint32_t y = 0; y < e.height; ++y)
            for (uint32_t x = 0; x < e.width; ++x)
                for (int c = 0; c < 4; ++c)
                {
                    const uint32_t sum = up.pixel(2 * x, 2 * y)[c] + up.pixel(2 * x + 1, 2 * y)[c] +
                                         up.pixel(2 * x, 2 * y + 1)[c] + up.pixel(2 * x + 1, 2 * y + 1)[c];
                    // The mean of four pixels, rounded down: 10, 11, 11, 11 sum to 43 and give 10.
                    e.pixel(x, y)[c] = static_cast<uint8_t>(sum >> 2);
                }
    }
    model.mipmaps_ready = 1;
}

void set_model_texture(FACE_MODEL& model, const RGBA_TEXTURE& texture)
{
    model.mesh.texture = texture;
}
