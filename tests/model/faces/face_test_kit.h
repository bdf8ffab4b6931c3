#pragma once
// A small face kit of our own formats, written into a folder for the face tests: the
// control set with four groups of distinct skin, the mean face, ten small models (a
// front half-ellipsoid head with a shape basis and the expression morphs, two eyes with
// gaze morphs, a cap dome, a shoulder plane and five hidden small parts), the texture
// basis, the skin detail pictures, two hair styles and one beard in five colours, the
// cap and body templates, a jersey style and a background.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/faces/kit/kit_file_reader.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"

namespace face_test_kit
{
using BYTES = std::vector<uint8_t>;

inline void put16(BYTES& out, int32_t v) { put_kit_u16(out, static_cast<uint16_t>(v), false); }
inline void putf(BYTES& out, float v) { put_kit_f32(out, v, false); }

inline void write_bytes(const std::string& path, const BYTES& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline BYTES header(const char* magic)
{
    return BYTES{static_cast<uint8_t>(magic[0]), static_cast<uint8_t>(magic[1]), static_cast<uint8_t>(magic[2]),
                 static_cast<uint8_t>(magic[3]), 0, 1};
}

// Skin lightness of each group comes from texture coefficient 0, which the basis below
// turns into an even brightness offset.
inline BYTES make_control_set()
{
    BYTES out = header("VCTL");
    put16(out, 50);
    put16(out, 30);
    put16(out, 50);
    const float texture_mean[4] = {3.0f, 1.8f, 0.6f, -0.4f};
    for (int g = 0; g < 4; ++g)
    {
        for (int i = 0; i < 130; ++i)
            putf(out, i == 80 ? texture_mean[g] : 0.0f);
        for (int i = 0; i < 130; ++i)
            putf(out, i == 80 ? 0.2f : 1.0f);
    }
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 130; ++i)
            putf(out, d == 0 && i == 81 ? 0.02f : 0.0f); // age darkens coefficient 81's field
    return out;
}

inline BYTES make_mean_face()
{
    BYTES out{'V', 'F', 'C', '1', 0, 1, 0, 0};
    for (int i = 0; i < 130; ++i)
        put16(out, 0);
    for (int v : {250, -1000, 1000, 1000, 0, 0})
        put16(out, v);
    out.push_back(4);
    out.push_back(0);
    put_kit_u32(out, 0, false);
    out.resize(300, 0);
    return out;
}

struct MESH
{
    std::vector<float> xyzuv;
    std::vector<int32_t> triangles;
    int32_t basis = 0;
    int32_t differences = 0;
    int32_t statistics = 0;
    int32_t texture = 128;
};

// A grid over a front half-ellipsoid (or a plane when depth is 0), centred at (cx, cy, cz).
inline MESH make_grid(int32_t rows, int32_t cols, float rx, float ry, float rz, float cx, float cy, float cz)
{
    MESH m;
    for (int32_t r = 0; r <= rows; ++r)
        for (int32_t c = 0; c <= cols; ++c)
        {
            const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
            const float a = (u - 0.5f) * 3.14159265f, b = (0.5f - v) * 3.14159265f;
            float x = 0, y = 0, z = 0;
            if (rz > 0)
            {
                x = rx * std::sin(a) * std::cos(b);
                y = ry * std::sin(b);
                z = rz * std::cos(a) * std::cos(b);
            }
            else
            {
                x = rx * (u - 0.5f) * 2;
                y = ry * (0.5f - v) * 2;
            }
            for (float f : {cx + x, cy + y, cz + z, u, 1.0f - v})
                m.xyzuv.push_back(f);
        }
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
        {
            const int32_t p = r * (cols + 1) + c, below = p + cols + 1;
            for (int32_t i : {p, below, p + 1, p + 1, below, below + 1})
                m.triangles.push_back(i);
        }
    return m;
}

inline BYTES write_mesh(const MESH& m)
{
    BYTES out = header("VMSH");
    const int32_t v = static_cast<int32_t>(m.xyzuv.size() / 5);
    for (int32_t n : {v, static_cast<int32_t>(m.triangles.size() / 3), m.basis, m.differences, m.statistics})
        put16(out, n);
    put16(out, 0);
    put16(out, m.texture);
    put16(out, m.texture);
    for (float f : m.xyzuv)
        putf(out, f);
    for (int32_t i : m.triangles)
        put16(out, i);
    // Basis k moves the vertices in a pattern of its own, up to k/4 mm; the difference
    // morphs and the gaze morphs move every vertex a few millimetres.
    for (int32_t k = 0; k < m.basis; ++k)
        for (int32_t i = 0; i < v; ++i)
            for (int32_t a = 0; a < 3; ++a)
                put16(out, static_cast<int32_t>(std::lround(300 * std::sin(0.7 * (i + 1) * (k + 1) + a))));
    for (int32_t k = 0; k < m.differences + m.statistics; ++k)
        for (int32_t i = 0; i < v; ++i)
            for (int32_t a = 0; a < 3; ++a)
                put16(out, a == 0 ? 200 * ((i + k) % 3 - 1) : (a == 1 ? -150 : 0));
    return out;
}

inline void save_png(const std::string& folder, const std::string& name, IMAGE& image)
{
    FOLDER place;
    place.set_from_absolute_path(folder.c_str());
    image.save_png_file(&place, name.c_str());
}

inline void save_jpeg(const std::string& folder, const std::string& name, IMAGE& image)
{
    FOLDER place;
    place.set_from_absolute_path(folder.c_str());
    if (DATA_FILE* file = place.open_data_file(name.c_str(), DATA_FILE_CREATE, 0))
    {
        image.save_jpeg(file, 95);
        close_data_file(file);
    }
}

inline void fill(IMAGE& image, int16_t w, int16_t h, COLOUR colour)
{
    image.set_size(w, h);
    image.clear(colour, true);
}

struct OPTIONS
{
    bool with_control_set = true;
    bool with_middle_detail_7 = true;
    int32_t hair_styles = 2;
    int32_t beards = 1;
};

// Writes the kit: root/facegen, root/jerseys, root/ballcaps.
inline void write_kit(const std::string& root, const OPTIONS& options = OPTIONS())
{
    namespace fs = std::filesystem;
    const std::string kit = root + "/facegen";
    fs::create_directories(kit + "/background");
    fs::create_directories(root + "/jerseys");
    fs::create_directories(root + "/ballcaps");
    if (options.with_control_set)
        write_bytes(kit + "/kit.ctl", make_control_set());
    write_bytes(kit + "/mean.fg", make_mean_face());
    // The ten models.
    MESH face = make_grid(16, 16, 75, 115, 60, 0, 0, 0);
    face.basis = 80;
    face.differences = 14;
    face.texture = 512;
    MESH eye_left = make_grid(4, 4, 12, 12, 8, -28, 25, 52);
    MESH eye_right = make_grid(4, 4, 12, 12, 8, 28, 25, 52);
    for (MESH* eye : {&eye_left, &eye_right})
    {
        eye->basis = 80;
        eye->statistics = 3;
    }
    MESH cap = make_grid(8, 12, 82, 60, 68, 0, 85, 0);
    cap.texture = 512;
    MESH body = make_grid(6, 10, 190, 70, 0, 0, -190, -40);
    body.texture = 512;
    MESH small = make_grid(1, 1, 5, 5, 0, 0, -30, -20);
    MESH jaw = small;
    jaw.basis = 80;
    const std::vector<std::pair<const char*, MESH*>> models = {
        {"facehi", &face},     {"eyelhi", &eye_left},    {"eyerhi", &eye_right}, {"baseball_cap_base", &cap},
        {"body", &body},       {"teethupper", &small},   {"teethlower", &small}, {"jaw", &jaw},
        {"tongue", &small},    {"sock", &small}};
    for (const auto& [name, mesh] : models)
    {
        write_bytes(kit + "/" + name + ".vmesh", write_mesh(*mesh));
        IMAGE picture;
        fill(picture, static_cast<int16_t>(mesh->texture), static_cast<int16_t>(mesh->texture), 0xFFC8A082u);
        if (std::string(name) == "facehi")
        {
            // Darker brows and mouth, so faces have features.
            picture.fill_rect(120, 215, 390, 235, 0xFF6A4A3Au, false);
            picture.fill_rect(180, 380, 330, 400, 0xFF903838u, false);
        }
        else if (std::string(name) == "baseball_cap_base")
        {
            fill(picture, 512, 512, 0xFFFF0000u); // all main colour
            picture.fill_rect(0, 440, 511, 511, 0xFF0000FFu, false); // visor colour
        }
        else if (std::string(name) == "body")
            fill(picture, 512, 512, 0xFF00FF00u); // white without a club
        else if (std::string(name).rfind("eye", 0) == 0)
            picture.fill_rect(48, 48, 80, 80, 0xFF202020u, false);
        save_png(kit, std::string(name) + ".png", picture);
    }
    // The texture basis: coefficient 0 an even brightness offset, 1 a darker lower half.
    BYTES basis = header("VTEX");
    for (int k = 0; k < 50; ++k)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    int v = 0;
                    if (k == 0)
                        v = -20;
                    else if (k == 1 && y > 16)
                        v = -10;
                    else if (k >= 2)
                        v = ((x * 7 + y * 3 + k * 11 + c) % 9) - 4;
                    basis.push_back(static_cast<uint8_t>(static_cast<int8_t>(v)));
                }
    write_bytes(kit + "/facehi.vtex", basis);
    // Skin detail pictures.
    struct GROUP
    {
        const char* prefix;
        int count;
    };
    for (const GROUP& g : {GROUP{"maleyoung", 20}, GROUP{"malemiddle", 10}, GROUP{"maleolder", 2}})
        for (int i = 0; i < g.count; ++i)
        {
            if (!options.with_middle_detail_7 && std::string(g.prefix) == "malemiddle" && i == 7)
                continue;
            IMAGE detail;
            fill(detail, 256, 256, 0xFF808080u);
            detail.fill_rect(static_cast<int16_t>(i * 8), 0, static_cast<int16_t>(i * 8 + 3), 255, 0xFF707070u, false);
            save_jpeg(kit, std::string(g.prefix) + std::to_string(i) + ".jpg", detail);
        }
    // Hair styles and a beard in five colours.
    const COLOUR hair_colours[5] = {0xFF101010u, 0xFF402818u, 0xFF704828u, 0xFFD0B060u, 0xFFA0A0A0u};
    for (int s = 1; s <= options.hair_styles; ++s)
        for (int c = 1; c <= 5; ++c)
        {
            IMAGE hair;
            fill(hair, 512, 512, COLOUR_INVISIBLE);
            hair.fill_rect(0, 0, 511, static_cast<int16_t>(60 + 40 * s), hair_colours[c - 1], false);
            save_png(kit, "hair_" + std::to_string(s) + "_" + std::to_string(c) + "_style" + std::to_string(s) + ".png",
                     hair);
        }
    for (int b = 1; b <= options.beards; ++b)
        for (int c = 1; c <= 5; ++c)
        {
            IMAGE beard;
            fill(beard, 460, 220, COLOUR_INVISIBLE);
            beard.fill_rect(60, static_cast<int16_t>(100 + 10 * b), 400, 219, hair_colours[c - 1], false);
            save_png(kit, "beard_" + std::to_string(b) + "_" + std::to_string(c) + "_full.png", beard);
        }
    IMAGE jersey;
    fill(jersey, 512, 512, 0xFF00FF00u); // the main colour
    save_png(root + "/jerseys", "default_jersey_1_plain.png", jersey);
    IMAGE background;
    fill(background, 180, 270, 0xFF607080u);
    save_png(kit + "/background", "studio.png", background);
}
} // namespace face_test_kit
