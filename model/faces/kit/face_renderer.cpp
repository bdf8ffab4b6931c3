// The face renderer: transform, cull, rasterise at 2 x 2 samples, texture, light, resolve.
#include "model/faces/kit/face_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "util/log_file.h"

namespace face_renderer_impl
{
// Draws models in software into colour and depth buffers of 2 x 2 samples per pixel, then averages
// them into the picture. A new picture needs clear(), a draw() for each model and then finish(),
// since draws accumulate in the sample buffers. draw() projects the vertices and passes triangles
// to draw_triangle(), which culls, picks a mip level, tests depth and blends. Depth is kept as 1 /
// distance, so a larger value is nearer and 0 means empty. One shared renderer lives from
// fg_opengl_init() to fg_opengl_shutdown().
constexpr int32_t sample_width = FACE_RENDER_WIDTH * 2;
constexpr int32_t sample_height = FACE_RENDER_HEIGHT * 2;
// Ambient and diffuse add up to 1, so a unit normal gives a light between 0.4 (turned away) and
// 1.0 (facing the viewer).
constexpr float ambient = 0.4f;
constexpr float diffuse = 0.6f;
// The material of a model drawn without its texture.
constexpr float untextured_material = 0.7f;

std::unique_ptr<FACE_RENDERER> renderer;


// Every byte as a float and over 255: looked up instead of converted or divided for each
// texel and sample (the same values, so the same pixels).
struct BYTE_FLOATS
{
    float value[256];
    float fraction[256];
    BYTE_FLOATS()
    {
        for (int i = 0; i < 256; ++i)
        {
            value[i] = static_cast<float>(i);
            fraction[i] = static_cast<float>(i) / 255.0f;
        }
    }
};
const BYTE_FLOATS byte_floats;

// Bilinear look-up with wrapping, v = 0 the level's first row. Levels of a mip chain
// have sides that are powers of two, so wrapping is a mask; other sizes wrap by
// remainder.
// Inlined into the sample loop: it runs for every covered sample of every textured
// triangle.
[[gnu::always_inline]] inline void sample_texture(const RGBA_TEXTURE& level, bool power_of_two, float u, float v,
                                                  float out[4])
{
    // Texel centres lie at half positions, hence the 0.5: with width 4, u = 0.5 gives 1.5, halfway
    // between texels 1 and 2.
    const float fx = u * level.width - 0.5f, fy = v * level.height - 0.5f;
    // Truncation after an offset is the floor for every coordinate a face can reach.
    constexpr float offset = 65536.0f;
    // A plain cast would round -0.25 up to 0. With the offset it is 65535.75, cut to 65535 and
    // brought back to -1, so tx becomes 0.75 and stays within 0..1.
    const int32_t ix = static_cast<int32_t>(fx + offset) - 65536, iy = static_cast<int32_t>(fy + offset) - 65536;
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    const uint32_t w = level.width, h = level.height;
    uint32_t x0, x1, y0, y1;
    if (power_of_two)
    {
        // For width 4 the mask is 3, so -1 wraps to 3 and 4 wraps to 0.
        x0 = static_cast<uint32_t>(ix) & (w - 1);
        x1 = static_cast<uint32_t>(ix + 1) & (w - 1);
        y0 = static_cast<uint32_t>(iy) & (h - 1);
        y1 = static_cast<uint32_t>(iy + 1) & (h - 1);
    }
    else
    {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again: for n = 5, -1 gives -1, then 4.
        const auto wrap = [](int32_t i, uint32_t n)
        { return static_cast<uint32_t>(((i % static_cast<int32_t>(n)) + static_cast<int32_t>(n)) % static_cast<int32_t>(n)); };
        x0 = wrap(ix, w);
        x1 = wrap(ix + 1, w);
        y0 = wrap(iy, h);
        y1 = wrap(iy + 1, h);
    }
    const uint8_t* a = level.pixel(x0, y0);
    const uint8_t* b = level.pixel(x1, y0);
    const uint8_t* c = level.pixel(x0, y1);
    const uint8_t* d = level.pixel(x1, y1);
    // The four weights add up to 1, so the blend stays in the byte range and scale brings it to
    // 0..1.
    const float wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
    constexpr float scale = 1.0f / 255.0f;
    for (int i = 0; i < 4; ++i)
    {
        const float* f = byte_floats.value;
        out[i] = (f[a[i]] * wa + f[b[i]] * wb + f[c[i]] * wc + f[d[i]] * wd) * scale;
    }
}
} // namespace face_renderer_impl

// A corner after the transform: sample position, 1 / distance, texture coordinate and
// light.
struct FACE_RENDERER::CORNER
{
    float x = 0, y = 0;
    float inv_w = 0;
    float distance = 0;
    float u = 0, v = 0;
    float light = 1;
};

FACE_RENDERER::FACE_RENDERER()
    : pixels(static_cast<size_t>(FACE_RENDER_WIDTH) * FACE_RENDER_HEIGHT * 4, 0),
      sample_colour(static_cast<size_t>(face_renderer_impl::sample_width) * face_renderer_impl::sample_height * 4, 0),
      sample_depth(static_cast<size_t>(face_renderer_impl::sample_width) * face_renderer_impl::sample_height, 0.0f)
{
}

// Wipes just the rows that triangles have touched since the last clear. Afterwards the first row
// lies past the last, which marks the range as empty and lets the min and max in draw_triangle()
// start a new one.
void FACE_RENDERER::clear()
{
    using namespace face_renderer_impl;
    if (drawn_first_row <= drawn_last_row)
    {
        const size_t first = static_cast<size_t>(drawn_first_row) * sample_width;
        const size_t last = static_cast<size_t>(drawn_last_row + 1) * sample_width;
        std::fill(sample_colour.begin() + static_cast<std::ptrdiff_t>(first * 4),
                  sample_colour.begin() + static_cast<std::ptrdiff_t>(last * 4), uint8_t{0});
        std::fill(sample_depth.begin() + static_cast<std::ptrdiff_t>(first),
                  sample_depth.begin() + static_cast<std::ptrdiff_t>(last), 0.0f);
    }
    drawn_first_row = sample_height;
    drawn_last_row = -1;
}

// The half sizes are measured at the near plane, which is why draw() multiplies by the near
// distance before dividing by them. All four results grow with scene.size, so a larger model with
// a matching size keeps its framing.
void FACE_RENDERER::get_frustum(double* half_width, double* half_height, double* near_plane, double* far_plane) const
{
    // The buffer is taller than wide: the height gets the aspect factor.
    const double ay = static_cast<double>(FACE_RENDER_HEIGHT) / FACE_RENDER_WIDTH;
    const double s = static_cast<double>(scene.size) * scene.scale * 0.56;
    *half_width = s;
    *half_height = ay * s;
    *near_plane = scene.size * scene.near_factor;
    *far_plane = scene.size * scene.far_factor;
}

void FACE_RENDERER::draw(const FACE_RENDER_MODEL& model)
{
    using namespace face_renderer_impl;
    if (model.vertices == nullptr || model.triangles == nullptr)
        return;
    double hw = 0, hh = 0, n = 0, f = 0;
    get_frustum(&hw, &hh, &n, &f);
    // These three are divisors later, here in the projection and in draw_triangle() as 1 /
    // near_plane.
    if (hw <= 0 || hh <= 0 || n <= 0)
        return;
    const float* r = scene.rotation;
    const bool textured = model.mipmaps != nullptr && !model.mipmaps->empty() && model.mapping != 0;
    // The smaller of the stated and the actual vertex count is used, so the loop cannot run past
    // the vector; a negative count gives no corners.
    const int32_t count = std::min<int32_t>(model.vertex_count, static_cast<int32_t>(model.vertices->size()));
    std::vector<CORNER> corners(static_cast<size_t>(std::max(0, count)));
    // Marks the vertices in front of the viewer. A triangle or quad with an unmarked vertex is
    // dropped whole rather than cut at the viewer's plane.
    std::vector<uint8_t> usable(corners.size(), 0);
    const float eye_distance = 3.3f * scene.size;
    for (int32_t i = 0; i < count; ++i)
    {
        const KIT_VERTEX& p = (*model.vertices)[static_cast<size_t>(i)];
        const float px = p.x - scene.center[0], py = p.y - scene.center[1], pz = p.z - scene.center[2];
        const float ex = r[0] * px + r[1] * py + r[2] * pz;
        const float ey = r[3] * px + r[4] * py + r[5] * pz;
        // The viewer looks along negative z from 3.3 sizes away, so a vertex at scene.center gets
        // ez = -eye_distance and a distance w of 3.3 sizes.
        const float ez = r[6] * px + r[7] * py + r[8] * pz - eye_distance;
        CORNER& c = corners[static_cast<size_t>(i)];
        const float w = -ez; // distance in front of the viewer
        if (w <= 1e-6f)
            continue;
        usable[static_cast<size_t>(i)] = 1;
        // The perspective step: xn and yn run from -1 to 1 across the view. A vertex on the axis
        // has xn = 0 and lands at sample_width / 2, while xn = 1 lands on the right edge. Rows are
        // not flipped, so row 0 is the bottom of the view.
        const double xn = n * ex / w / hw, yn = n * ey / w / hh;
        c.x = static_cast<float>((xn + 1.0) * 0.5 * sample_width);
        c.y = static_cast<float>((yn + 1.0) * 0.5 * sample_height);
        c.inv_w = 1.0f / w;
        c.distance = w;
        float ndotl = 0.0f;
        if (model.normals != nullptr && model.normals->size() >= static_cast<size_t>(i) * 3 + 3)
        {
            const float* nv = model.normals->data() + static_cast<size_t>(i) * 3;
            // The third row of the rotation gives the normal's component toward the viewer, so the
            // light shines from the viewer's direction. The normal is not rescaled, so the shading
            // counts on unit length.
            ndotl = r[6] * nv[0] + r[7] * nv[1] + r[8] * nv[2];
        }
        const float lit = ambient + diffuse * std::max(0.0f, ndotl);
        // Without a texture the texel is white, so the material is folded into the light: a fully
        // lit vertex gives 0.7 x 1.0 = 0.7.
        c.light = textured ? std::min(1.0f, lit) : std::min(1.0f, untextured_material * lit);
        // With mapping 1 the texture coordinates belong to the vertex and are set once here; with
        // mapping 2 they belong to the corner and are filled in by corner_of().
        if (model.mapping == 1 && model.uvs != nullptr && model.uvs->size() >= static_cast<size_t>(i) * 2 + 2)
        {
            c.u = (*model.uvs)[static_cast<size_t>(i) * 2];
            c.v = (*model.uvs)[static_cast<size_t>(i) * 2 + 1];
        }
    }
    const std::vector<RGBA_TEXTURE>* chain = textured ? model.mipmaps : nullptr;
    auto corner_of = [&](int32_t vertex, int32_t uv_index, CORNER& out) -> bool
    {
        if (vertex < 0 || vertex >= count || usable[static_cast<size_t>(vertex)] == 0)
            return false;
        // The corner is copied, not referenced, because with mapping 2 the same vertex can carry
        // different texture coordinates in neighbouring triangles.
        out = corners[static_cast<size_t>(vertex)];
        if (model.mapping == 2 && model.uvs != nullptr && uv_index >= 0 &&
            model.uvs->size() >= static_cast<size_t>(uv_index) * 2 + 2)
        {
            out.u = (*model.uvs)[static_cast<size_t>(uv_index) * 2];
            out.v = (*model.uvs)[static_cast<size_t>(uv_index) * 2 + 1];
        }
        return true;
    };
    const std::vector<int32_t>& tris = *model.triangles;
    // Indices come in threes; one or two left over at the end are ignored.
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
    {
        CORNER k[3];
        bool ok = true;
        for (int j = 0; j < 3 && ok; ++j)
        {
            // A missing index becomes -1, and corner_of() then keeps the coordinates the vertex
            // already has.
            const int32_t uv = model.triangle_uv_indices != nullptr && model.triangle_uv_indices->size() > t + j
                                   ? (*model.triangle_uv_indices)[t + j]
                                   : -1;
            ok = corner_of(tris[t + j], uv, k[j]);
        }
        if (ok)
            draw_triangle(k[0], k[1], k[2], chain);
    }
    if (model.quads != nullptr)
    {
        const std::vector<int32_t>& q = *model.quads;
        for (size_t t = 0; t + 3 < q.size(); t += 4)
        {
            CORNER k[4];
            bool ok = true;
            for (int j = 0; j < 4 && ok; ++j)
            {
                const int32_t uv = model.quad_uv_indices != nullptr && model.quad_uv_indices->size() > t + j
                                       ? (*model.quad_uv_indices)[t + j]
                                       : -1;
                ok = corner_of(q[t + j], uv, k[j]);
            }
            if (ok)
            {
                // The quad is split along its diagonal from corner 0 to corner 2. Both halves keep
                // the quad's winding, so a flat convex quad is culled or drawn as a whole.
                draw_triangle(k[0], k[1], k[2], chain);
                draw_triangle(k[0], k[2], k[3], chain);
            }
        }
    }
}

void FACE_RENDERER::draw_triangle(const CORNER& a, const CORNER& b, const CORNER& c,
                                  const std::vector<RGBA_TEXTURE>* chain)
{
    using namespace face_renderer_impl;
    // Twice the signed area: (0,0), (4,0), (0,4) gives 4 x 4 - 0 x 0 = 16, and swapping two
    // corners gives -16. The test below is written as a negation so that a NaN is rejected along
    // with zero and negative areas.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Counter-clockwise on the screen (y up) faces the viewer; the rest is culled.
    if (!(area > 0.0f))
        return;
    double hw = 0, hh = 0, near_plane = 0, far_plane = 0;
    get_frustum(&hw, &hh, &near_plane, &far_plane);
    // The bounding box is cut to the buffer, which keeps every sample index below in range without
    // a check for each sample.
    const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(std::min({a.x, b.x, c.x}))));
    const int32_t x1 = std::min(sample_width - 1, static_cast<int32_t>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(std::min({a.y, b.y, c.y}))));
    const int32_t y1 = std::min(sample_height - 1, static_cast<int32_t>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 > x1 || y0 > y1)
        return;
    // The box can cover more rows than the triangle fills but not fewer, so clear() misses no
    // written sample.
    drawn_first_row = std::min(drawn_first_row, y0);
    drawn_last_row = std::max(drawn_last_row, y1);
    // One mip level per triangle, from its texel area against its sample area.
    const RGBA_TEXTURE* level = nullptr;
    if (chain != nullptr && !chain->empty())
    {
        const RGBA_TEXTURE& top = (*chain)[0];
        // Also twice the real area, like area itself, so the factor cancels in the ratio.
        const float uv_area =
            std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * top.width * top.height;
        const float ratio = uv_area / area;
        // Each level halves both sides and so quarters the texel area: a ratio of 16 texels per
        // sample gives 0.5 x 4 = level 2. A ratio of 1 or less stays on the full-size level.
        int32_t index = ratio > 1.0f ? static_cast<int32_t>(std::lround(0.5 * std::log2(ratio))) : 0;
        index = std::clamp(index, 0, static_cast<int32_t>(chain->size()) - 1);
        // An empty level falls back to the next larger one. If level 0 is reached and is empty
        // too, the triangle is drawn white with its light.
        while (index > 0 && ((*chain)[static_cast<size_t>(index)].width == 0 ||
                             (*chain)[static_cast<size_t>(index)].bytes.empty()))
            --index;
        level = &(*chain)[static_cast<size_t>(index)];
        if (level->width == 0 || level->height == 0 || level->bytes.empty())
            level = nullptr;
    }
    // Checked once for the triangle, not for every sample.
    const bool level_power_of_two = level != nullptr && (level->width & (level->width - 1)) == 0 &&
                                    (level->height & (level->height - 1)) == 0;
    const float inv_area = 1.0f / area;
    // Values divided by distance change linearly across the screen, so they can be blended with
    // the plain weights; multiplying by w at each sample undoes the division. Blending u and v
    // directly would bend the texture on slanted triangles.
    const float au = a.u * a.inv_w, bu = b.u * b.inv_w, cu = c.u * c.inv_w;
    const float av = a.v * a.inv_w, bv = b.v * b.inv_w, cv = c.v * c.inv_w;
    const float al = a.light * a.inv_w, bl = b.light * b.inv_w, cl = c.light * c.inv_w;
    const float near_inv = static_cast<float>(1.0 / near_plane), far_inv = static_cast<float>(1.0 / far_plane);
    // The weights of a and b are linear in the sample position: stepped along each row
    // instead of worked out afresh for every sample.
    const float dwa_dx = (b.y - c.y) * inv_area;
    const float dwb_dx = (c.y - a.y) * inv_area;
    const float px0 = x0 + 0.5f;
    for (int32_t y = y0; y <= y1; ++y)
    {
        const float py = y + 0.5f;
        // For (0,0), (4,0), (0,4) and the sample centre (0.5, 0.5), wa is (12.25 - 0.25) / 16 =
        // 0.75 and wb is (0.25 + 1.75) / 16 = 0.125, which leaves 0.125 for wc. Starting afresh on
        // each row keeps the stepping error from building up over the triangle.
        float wa = ((b.x - px0) * (c.y - py) - (c.x - px0) * (b.y - py)) * inv_area;
        float wb = ((c.x - px0) * (a.y - py) - (a.x - px0) * (c.y - py)) * inv_area;
        for (int32_t x = x0; x <= x1; ++x, wa += dwa_dx, wb += dwb_dx)
        {
            const float wc = 1.0f - wa - wb;
            // A weight of exactly 0 counts as inside, so a sample on a shared edge can be taken by
            // both triangles instead of leaving a gap.
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f)
                continue;
            const float inv_w = wa * a.inv_w + wb * b.inv_w + wc * c.inv_w;
            // The near and far planes clip, as a camera's would.
            if (inv_w > near_inv || inv_w < far_inv)
                continue;
            const size_t s = static_cast<size_t>(y) * sample_width + x;
            // Equal depth passes, so of two surfaces at the same distance the one drawn later
            // wins.
            if (inv_w < sample_depth[s])
                continue;
            const float w = 1.0f / inv_w;
            const float light = (wa * al + wb * bl + wc * cl) * w;
            float texel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            if (level != nullptr)
            {
                const float u = (wa * au + wb * bu + wc * cu) * w;
                const float v = (wa * av + wb * bv + wc * cv) * w;
                sample_texture(*level, level_power_of_two, u, v, texel);
                // A clear texel shows what lies behind and does not hide it later.
                if (texel[3] <= 0.0f)
                    continue;
            }
            uint8_t* dst = sample_colour.data() + s * 4;
            const float alpha = texel[3];
            if (alpha == 1.0f)
            {
                // Opaque, the most of every face: what lay behind weighs exactly nothing,
                // so it is left out (the same bytes).
                for (int i = 0; i < 3; ++i)
                    dst[i] = static_cast<uint8_t>(std::min(1.0f, texel[i] * light) * 255.0f + 0.5f);
                dst[3] = 255;
            }
            else
            {
                // With alpha 0.5, a lit colour of 0.8 and 100 already stored, the result is 102 +
                // 50 = 152. The added 0.5 rounds to the nearest byte.
                for (int i = 0; i < 3; ++i)
                    dst[i] = static_cast<uint8_t>(
                        (std::min(1.0f, texel[i] * light) * alpha * 255.0f + dst[i] * (1.0f - alpha)) + 0.5f);
                dst[3] = static_cast<uint8_t>(alpha * 255.0f + dst[3] * (1.0f - alpha) + 0.5f);
            }
            // Partly clear samples write their depth as well, so whatever should show through them
            // has to be drawn before them.
            sample_depth[s] = inv_w;
        }
    }
}

// Writes every pixel, so the picture needs no clearing of its own. The sample buffers are left as
// they are, and row 0 stays the bottom row of the view.
void FACE_RENDERER::finish()
{
    using namespace face_renderer_impl;
    for (int32_t y = 0; y < FACE_RENDER_HEIGHT; ++y)
        for (int32_t x = 0; x < FACE_RENDER_WIDTH; ++x)
        {
            float sum[4] = {0, 0, 0, 0};
            for (int32_t dy = 0; dy < 2; ++dy)
                for (int32_t dx = 0; dx < 2; ++dx)
                {
                    const uint8_t* s =
                        sample_colour.data() + (static_cast<size_t>(y * 2 + dy) * sample_width + x * 2 + dx) * 4;
                    // Colours weighed by coverage, so edges do not darken toward the
                    // empty (black) samples.
                    const float a = byte_floats.fraction[s[3]];
                    for (int i = 0; i < 3; ++i)
                        sum[i] += byte_floats.fraction[s[i]] * a;
                    sum[3] += a;
                }
            uint8_t* p = pixels.data() + (static_cast<size_t>(y) * FACE_RENDER_WIDTH + x) * 4;
            // One opaque sample of full red beside three empty ones gives 1 / 1, a red of 255,
            // while the alpha below becomes 0.25, stored as 64. A pixel without coverage gets 0
            // here, which avoids dividing by zero.
            for (int i = 0; i < 3; ++i)
                p[i] = sum[3] > 0.0f ? static_cast<uint8_t>(std::min(1.0f, sum[i] / sum[3]) * 255.0f + 0.5f) : 0;
            p[3] = static_cast<uint8_t>(std::min(1.0f, sum[3] / 4.0f) * 255.0f + 0.5f);
        }
}

// Null before fg_opengl_init() and after fg_opengl_shutdown(). Ownership stays here, so a pointer
// kept by a caller is dangling once the renderer is shut down.
FACE_RENDERER* get_face_renderer()
{
    return face_renderer_impl::renderer.get();
}

// A repeated call keeps the existing renderer and its buffers, so pointers already handed out stay
// valid.
int fg_opengl_init()
{
    if (face_renderer_impl::renderer == nullptr)
        face_renderer_impl::renderer = std::make_unique<FACE_RENDERER>();
    return 1;
}

// Can be called with no renderer present; a later fg_opengl_init() then builds a new one with
// empty buffers.
int fg_opengl_shutdown()
{
    face_renderer_impl::renderer.reset();
    return 1;
}
