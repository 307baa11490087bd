/*
 * Uploads a frame's lighting and placements, then turns batches into instanced draws of index
 * ranges. Load has to run before a frame's painting, because the shaders take lighting from a
 * uniform block and placements from a texture, not from arguments. The pass methods choose a range
 * of the model's triangles and a shader variant for each batch. They all end in Paint, which skips
 * empty ranges, finds or compiles the program, draws and adds to the shared statistics.
 */
#include "engine/render/MeshPainter.h"

namespace kb::render {
namespace {

// Something this large covers enough pixels to be worth a second call, with the cheap shader, for its matte triangles.
constexpr float kLargeRadius = 4;

ShaderVariant VariantFor(const Batch& batch, const Lighting& lighting, bool gloss) {
    return {.gloss = gloss, .lamps = lighting.LampsReach(batch.bounds), .shadowTaps = ShadowDetailOf(quality).taps};
}

}  // namespace

void MeshPainter::Load(const Lighting& lighting, std::vector<PackedPlacement> placements) {
    glBindBufferBase(GL_UNIFORM_BUFFER, MeshShader::kLightingBinding, lighting_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof lighting, &lighting, GL_STREAM_DRAW);

    // The extra row keeps the texture from having no height when nothing is placed: 0 placements
    // give 1 row, 300 give 3. The padding is needed because glTexImage2D reads whole rows from the
    // vector.
    const int rows = static_cast<int>(placements.size()) / MeshShader::kPlacementsPerRow + 1;
    placements.resize(rows * MeshShader::kPlacementsPerRow);
    glActiveTexture(GL_TEXTURE0 + MeshShader::kPlacementUnit);
    glBindTexture(GL_TEXTURE_2D, placements_);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, MeshShader::kPlacementsPerRow * sizeof(PackedPlacement) / sizeof(Vec4),
                 rows, 0, GL_RGBA, GL_FLOAT, placements.data());
    glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::PaintCasters(const Pass& pass) {
    for (const Batch& batch : pass) Paint(batch, batch.model->Casters(), {.depthOnly = true});
}

void MeshPainter::PaintSolid(const Pass& pass, const Lighting& lighting) {
    for (const Batch& batch : pass) {
        const Model& model = *batch.model;
        // A model without gloss takes the second branch whatever its size: its empty glossy range
        // costs no call, and its matte triangles get the cheaper shader.
        if (batch.itemRadius < kLargeRadius && model.Glossy().Count() > 0) {
            Paint(batch, model.Solid(), VariantFor(batch, lighting, true));
        } else {
            Paint(batch, model.Glossy(), VariantFor(batch, lighting, true));
            Paint(batch, model.Matte(), VariantFor(batch, lighting, false));
        }
    }
}

void MeshPainter::PaintTranslucent(const Pass& pass, const Lighting& lighting) {
    for (const Batch& batch : pass) {
        const Model& model = *batch.model;
        const bool gloss = model.HasGlass() || (batch.faded && model.Glossy().Count() > 0);
        const ShaderVariant variant = VariantFor(batch, lighting, gloss);
        // A fading character shows its outside only, not its eyes through the back of its head.
        if (batch.faded && model.PartCount() > 1) PaintDepth(batch, variant);
        Paint(batch, batch.faded ? model.Whole() : model.Translucent(), variant);
    }
}

void MeshPainter::PaintDepth(const Batch& batch, ShaderVariant variant) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    // This has to be a variant that projects from the eye, as the depth-only one projects from the
    // sun.
    Paint(batch, batch.model->Solid(), variant);
    // Depth writes end up off whatever they were before, so the translucent draw that follows
    // leaves depth alone.
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void MeshPainter::Paint(const Batch& batch, IndexRange range, ShaderVariant variant) {
    if (range.Count() == 0) return;
    shaders_.try_emplace(variant, variant).first->second.Use(batch.firstPlacement, batch.model->PartCount());
    batch.model->Bind();
    glDrawElementsInstanced(GL_TRIANGLES, range.Count(), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.begin * sizeof(std::uint32_t)), batch.instances);
    ++stats_.drawCalls;
    stats_.triangles += range.Count() / 3 * batch.instances;
}

}  // namespace kb::render
