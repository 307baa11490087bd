#pragma once

#include "games/arena/Memory/Types.h"

namespace kb::Memory {

// One floor tile, or one of the boards that show the answer. Its picture and its background are child objects, seen
// while they are switched on.
class Platform : public Component {
public:
    Ref<MeshRenderer> childRenderer;  // The picture.
    Ref<MeshRenderer> bgRenderer;     // The background colour; its material is the tile's own.
    bool isEmpty = true;
    int chosenMaterialIndex = -1;  // In the level's materials; -1 for none.

    // Only onto an empty tile.
    void SetMaterial(const PictureMaterialPtr& mat, int matIndex);
    // Onto any tile.
    void SetMaterial(const PictureMaterialPtr& mat, bool show);
    void EmptyMaterial(const PictureMaterialPtr& empty);
    // By name, so that a copy of the picture still counts.
    bool CheckMaterial(const PictureMaterialPtr& mat) const;
    void SetBGColor(Color color);

protected:
    void OnStart() override;

private:
    void Show(const PictureMaterial& mat);
};

}  // namespace kb::Memory
