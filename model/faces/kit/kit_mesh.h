#pragma once
// One model of the kit (<model>.vmesh) with its texture picture, and the kit's model
// operations: shape from the face's coefficients, the statistical texture, the detail
// picture, the base mesh and the morphs.
//   .vmesh, magic "VMSH": uint16 vertex count V (<= 4096), triangle count T (<= 8192),
//   shape basis B, difference morphs D, statistical morphs S; int16 draw layer; uint16
//   texture width and height; V x (x, y, z, u, v) float32 (millimetres, x right, y up, z
//   toward the viewer; u, v in 0..1, v = 0 the picture's bottom row); T x 3 uint16
//   indices; then the B, D and S blocks of V x 3 int16 displacements in hundredths of a
//   millimetre per unit.
#include <cstdint>
#include <string>
#include <vector>

#include "model/faces/rgba_texture.h"

class FACE_COORDINATES;
struct FACE_COORD_BLOCK;
class FACE_TEXTURE_BASIS;

constexpr int32_t KIT_MESH_MAX_VERTICES = 4096;
constexpr int32_t KIT_MESH_MAX_TRIANGLES = 8192;

struct KIT_VERTEX
{
    float x = 0, y = 0, z = 0;
};

class KIT_MESH
{
  public:
    // Reads the mesh file and takes the texture; false with a problem text, leaving the
    // mesh as it was.
    bool load(const std::string& mesh_path, const RGBA_TEXTURE& picture, std::string* problem);

    // Shape: the vertices become the rest positions moved by every basis vector times
    // its effective coefficient (the first 50 symmetric, the next 30 asymmetric). A
    // model without a basis keeps its rest shape. False when the basis does not fit.
    bool apply_shape(const FACE_COORDINATES& face, const FACE_COORD_BLOCK& block);
    // The statistical texture: the base skin picture moved by the texture basis times
    // the face's texture coefficients, then each channel scaled by the detail picture
    // stretched over it (1 + modulation x (d - 128) / 128).
    bool compute_texture(const FACE_COORDINATES& face, const FACE_COORD_BLOCK& block, const FACE_TEXTURE_BASIS& basis,
                         bool with_detail, float modulation);
    // The texture gamma face building asks for. Our textures and offsets are stored as
    // they are shown, so the value is kept but changes nothing.
    void set_gamma(float value) { gamma = value; }
    float get_gamma() const { return gamma; }
    void set_detail(const RGBA_TEXTURE* picture) { detail = picture; }
    // The shaped vertices without morphs.
    void copy_base(std::vector<KIT_VERTEX>& out) const { out = shaped; }
    // out = shaped + the morphs by value; false when a list's length is not the count.
    bool apply_morphs(const std::vector<float>& difference, const std::vector<float>& statistical,
                      std::vector<KIT_VERTEX>& out) const;

    std::vector<KIT_VERTEX> vertices; // what is drawn
    std::vector<float> uvs;           // u, v per vertex
    std::vector<int32_t> triangles;   // three indices each
    std::vector<int32_t> quads;       // four each; the format has none
    std::vector<int32_t> triangle_uv_indices;
    std::vector<int32_t> quad_uv_indices;
    RGBA_TEXTURE texture;
    RGBA_TEXTURE base_texture; // the picture as loaded, which the statistical texture starts from
    int16_t draw_layer = 0;
    int32_t basis_count = 0;
    int32_t difference_count = 0;
    int32_t statistical_count = 0;
    // Vertex counts the statistical morphs cover (all of them in this format).
    std::vector<int32_t> statistical_vertex_counts;

  private:
    std::vector<KIT_VERTEX> rest;
    std::vector<KIT_VERTEX> shaped;
    std::vector<int16_t> basis;       // B x V x 3
    std::vector<int16_t> differences; // D x V x 3
    std::vector<int16_t> statistics;  // S x V x 3
    float gamma = 1.0f;
    const RGBA_TEXTURE* detail = nullptr;
};
