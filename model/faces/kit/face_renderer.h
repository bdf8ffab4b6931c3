#pragma once
// The program's own face renderer: no graphics library, one thread. It draws the face
// models into a 360 x 540 RGBA picture (rows bottom-up, as the picture code reads it)
// with a depth buffer, back-face culling, perspective-correct bilinear texturing from
// each model's mip chain and lighting from the vertex normals (ambient 0.4, diffuse 0.6
// from the viewer's side), at 2 x 2 samples per pixel: edges come out smooth and the
// picture is transparent (alpha 0) outside the figure.
#include <cstdint>
#include <vector>

#include "model/faces/kit/kit_mesh.h"
#include "model/faces/rgba_texture.h"

constexpr int32_t FACE_RENDER_WIDTH = 360;
constexpr int32_t FACE_RENDER_HEIGHT = 540;

// What the renderer reads of one model.
struct FACE_RENDER_MODEL
{
    const std::vector<KIT_VERTEX>* vertices = nullptr;
    int32_t vertex_count = 0; // the usable vertices
    const std::vector<float>* normals = nullptr; // x, y, z per usable vertex
    const std::vector<float>* uvs = nullptr;     // u, v pairs
    // 0 no texture coordinates, 1 per vertex, 2 per corner.
    int32_t mapping = 0;
    const std::vector<int32_t>* triangles = nullptr;
    const std::vector<int32_t>* quads = nullptr;
    const std::vector<int32_t>* triangle_uv_indices = nullptr;
    const std::vector<int32_t>* quad_uv_indices = nullptr;
    const std::vector<RGBA_TEXTURE>* mipmaps = nullptr; // null or empty: drawn untextured
};

struct FACE_SCENE
{
    float center[3] = {0, 0, 0};
    float size = 0;
    float scale = 0.55f;
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double near_factor = 3.0;
    double far_factor = 5.5;
};

class FACE_RENDERER
{
  public:
    FACE_RENDERER();
    void set_scene(const FACE_SCENE& value) { scene = value; }
    const FACE_SCENE& get_scene() const { return scene; }
    // Clears colour (0, 0, 0, 0) and depth.
    void clear();
    void draw(const FACE_RENDER_MODEL& model);
    // Resolves the samples into the picture; call after the last model.
    void finish();
    // 360 x 540 x 4 bytes, the bottom row first.
    const std::vector<uint8_t>& get_pixels() const { return pixels; }
    // The picture to write into (tests lay a known pattern before the export reads it).
    std::vector<uint8_t>& edit_pixels() { return pixels; }
    // The frustum of the scene (for tests): half width and height at the near plane.
    void get_frustum(double* half_width, double* half_height, double* near_plane, double* far_plane) const;

  private:
    struct CORNER;
    void draw_triangle(const CORNER& a, const CORNER& b, const CORNER& c, const std::vector<RGBA_TEXTURE>* chain);
    FACE_SCENE scene;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> sample_colour; // r, g, b, a per sample
    std::vector<float> sample_depth;  // 1 / distance; 0 is nothing drawn
    // Sample rows drawn into since the last clear (first > last: none), so that a clear
    // and the resolve touch only those.
    int32_t drawn_first_row = 0;
    int32_t drawn_last_row = -1;
};

// The renderer of the run, made by fg_opengl_init; null before and after.
FACE_RENDERER* get_face_renderer();
// Makes the renderer (1) or answers 0; the buffers exist from then on.
int fg_opengl_init();
// Frees the renderer; always 1.
int fg_opengl_shutdown();
