/*
 * Swaps the picture on a tile or board and keeps isEmpty and chosenMaterialIndex in step: the
 * indexed SetMaterial fills an empty tile, then declines until EmptyMaterial frees it.
 */
#include "games/arena/Memory/Platform.h"

namespace kb::Memory {

void Platform::OnStart() {
    // The blank picture is the one whose name has an underscore.
    if (childRenderer->material->name.find('_') != std::string::npos) isEmpty = true;
}

void Platform::SetMaterial(const PictureMaterialPtr& mat, int matIndex) {
    if (!isEmpty || chosenMaterialIndex != -1) return;
    chosenMaterialIndex = matIndex;
    Show(*mat);
    isEmpty = false;
}

// Leaves chosenMaterialIndex as it was. A bool argument picks this overload, an int the one above.
void Platform::SetMaterial(const PictureMaterialPtr& mat, bool /*show*/) {
    Show(*mat);
    isEmpty = false;
}

void Platform::EmptyMaterial(const PictureMaterialPtr& empty) {
    Show(*empty);
    chosenMaterialIndex = -1;
    isEmpty = true;
}

// The shown name is searched for mat's, so a shown "Plum copy" matches "Plum", but not the
// reverse.
bool Platform::CheckMaterial(const PictureMaterialPtr& mat) const {
    return childRenderer->material->name.find(mat->material->name) != std::string::npos;
}

void Platform::SetBGColor(Color color) {
    bgRenderer->material->color = color;
}

void Platform::Show(const PictureMaterial& mat) {
    childRenderer->material = mat.material;
    childRenderer->mesh = mat.mesh;
}

}  // namespace kb::Memory
