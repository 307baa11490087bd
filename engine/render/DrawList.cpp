/*
 * Gathers what a frame could draw into items, each a model with a run of placements, one for each
 * part. Renderers under the same MeshGroup are joined, the others stand alone, and each visible
 * particle is an item of its system's one-part model. Placements are pushed first and AddItem then
 * claims the latest, so nothing may push in between. Items point at models from the ModelCache,
 * which must outlive their use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace kb::render {
namespace {

constexpr float kFaintestCaster = 0.5f;

struct Group {
    const MeshGroup* marker;
    bool faded;
    std::vector<const MeshRenderer*> members;
};

bool HasTriangles(const MeshPtr& mesh) {
    return mesh && mesh->TriangleCount() > 0;
}

// Something squashed along one axis still shows as a flat shape.
bool CanBeSeen(const Placement& placement) {
    const glm::mat3 axes{placement.matrix};
    // The areas of the faces of a unit cube once placed: a scale of (1, 1, 0) leaves one and is
    // drawn, (1, 0, 0) leaves none and is not.
    const Vec3 faces =
        glm::abs(Cross(axes[0], axes[1])) + glm::abs(Cross(axes[1], axes[2])) + glm::abs(Cross(axes[2], axes[0]));
    return placement.color.a > 0 && Dot(faces, kOne) > 1e-10f;
}

bool IsFaded(const Placement& placement) {
    return placement.color.a < 0.998f;
}

Placement Place(const MeshRenderer& renderer) {
    const Mat4& matrix = renderer.transform().WorldMatrix();
    if (!renderer.material) return {matrix};
    return {matrix, renderer.material->color, renderer.material->glow};
}

Group& GroupWithRoom(std::vector<Group>& groups, const MeshGroup* marker, bool faded) {
    // Searched from the back, since a full group is followed by a newer one with room. The
    // reference lasts only until the next group is added.
    const auto found = std::find_if(groups.rbegin(), groups.rend(), [&](const Group& group) {
        return group.marker == marker && group.faded == faded && group.members.size() < Model::kMostParts;
    });
    return found != groups.rend() ? *found : groups.emplace_back(Group{marker, faded, {}});
}

}  // namespace

Vec3 ToLinear(Color color) {
    // Negative channels are cut to 0 first, as pow is undefined for them.
    return glm::pow(glm::max(Vec3(color.r, color.g, color.b), 0.0f), Vec3(2.2f));
}

DrawList::DrawList(ModelCache& models, Quat cameraRotation) : models_(models) {
    AddRenderers();
    for (const ParticleSystem* system : LiveList<ParticleSystem>::All()) AddParticles(*system, cameraRotation);
}

void DrawList::AddRenderers() {
    std::vector<Group> groups;
    for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All()) {
        const Placement placement = Place(*renderer);
        if (!HasTriangles(renderer->mesh) || !CanBeSeen(placement)) continue;
        if (const MeshGroup* marker = renderer->object().GetInParents<MeshGroup>().Get()) {
            GroupWithRoom(groups, marker, IsFaded(placement)).members.push_back(renderer);
        } else {
            AddTogether({renderer});
        }
    }
    for (const Group& group : groups) AddTogether(group.members);
}

void DrawList::AddTogether(const std::vector<const MeshRenderer*>& renderers) {
    std::vector<Part> parts;
    bool isStatic = true;
    for (const MeshRenderer* renderer : renderers) {
        placements_.push_back(Place(*renderer));
        // A mirroring matrix swaps the front and back of the triangles, so the part has to carry
        // that along.
        const bool mirrored = glm::determinant(glm::mat3(placements_.back().matrix)) < 0;
        parts.push_back({renderer->mesh, mirrored, renderer->castsShadow});
        isStatic = isStatic && renderer->isStatic;
    }
    AddItem(models_.Get(parts), isStatic);
}

void DrawList::AddParticles(const ParticleSystem& system, Quat cameraRotation) {
    if (system.ParticleCount() == 0 || !HasTriangles(system.mesh)) return;
    const Model& model = models_.Get({Part{.mesh = system.mesh, .castsShadow = false}});
    for (int i = 0; i < system.ParticleCount(); ++i) {
        const ParticleSystem::Appearance appearance = system.AppearanceOf(i, cameraRotation);
        const Placement placement{appearance.matrix, appearance.color};
        if (!CanBeSeen(placement)) continue;
        placements_.push_back(placement);
        AddItem(model, false);
    }
}

void DrawList::AddItem(const Model& model, bool isStatic) {
    // With 5 placements and a model of 3 parts, the first is 5 - 3 = 2. The last placement can
    // answer for faded, because groups do not mix faded and solid renderers.
    Item item{.model = &model,
              .firstPlacement = static_cast<int>(placements_.size()) - model.PartCount(),
              .isStatic = isStatic,
              .faded = IsFaded(placements_.back()),
              .castsShadow = model.Casters().Count() > 0 && placements_.back().color.a > kFaintestCaster};
    for (int part = 0; part < model.PartCount(); ++part) {
        item.bounds.Include(model.PartBounds(part).Transformed(PlacementOf(item, part).matrix));
    }
    items_.push_back(item);
}

}  // namespace kb::render
