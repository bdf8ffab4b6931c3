#pragma once
// One of the ten models a portrait is drawn from (face, eyes, cap, body, teeth, jaw,
// tongue, sock): the kit's mesh and what drawing it needs besides, the vertex normals and
// the mip chain of its texture.
#include <cstdint>
#include <vector>

#include "model/faces/kit/kit_mesh.h"
#include "model/faces/rgba_texture.h"

// How many models the model list holds, and the places face building uses.
constexpr int32_t FACE_MODEL_COUNT = 10;
constexpr int32_t FACE_MODEL_FACE = 0;
constexpr int32_t FACE_MODEL_CAP = 3;
constexpr int32_t FACE_MODEL_BODY = 4;

struct MODEL_LIST_ENTRY
{
    const char* base_name;
    uint8_t statistical_texture;
};

class FACE_MODEL
{
  public:
    KIT_MESH mesh;
    uint32_t texture_name = 0; // the renderer's texture slot; 0 none
    std::vector<float> normals;
    std::vector<RGBA_TEXTURE> mipmaps;
    uint8_t statistical_texture = 0;
    uint8_t mipmaps_ready = 0;
    int16_t tag = 0;
    uint8_t default_statistical_texture = 0;
    uint8_t default_mipmaps_ready = 0;
    int16_t default_tag = 0;

    // The number of vertices, lowered to the count of a statistical morph that covers
    // fewer.
    int32_t get_usable_vertex_count() const;
    // Texture coordinates given per corner (1), per vertex (2) or neither (0).
    int32_t get_texture_mapping() const;
};

// Normals of the usable vertices from the triangles and quads; a model whose texture
// mapping fits neither way loses its mip chain.
void compute_model_normals(FACE_MODEL& model);
// The mip chain of the model's texture: level 0 its rows bottom-up, then 2 x 2 box
// averages while both sides halve.
void make_model_mipmaps(FACE_MODEL& model, int16_t index);
void set_model_texture(FACE_MODEL& model, const RGBA_TEXTURE& texture);
