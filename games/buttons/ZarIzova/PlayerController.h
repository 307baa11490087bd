#pragma once

#include "engine/audio/AudioSource.h"
#include "games/buttons/ZarIzova/Types.h"
#include "games/buttons/family/PlayerController.h"

namespace kb::ZarIzova {

// A driver: three lives, and the engine that its car is heard by. Its `buttonParent` is what the game calls its
// score parent: the button with the hearts and the count beside it.
class PlayerController : public buttons::PlayerController<Game> {
public:
    int lifeCount = 0;
    Ref<AudioSource> audio;  // The engine, on the car itself.

    // Looks the movement and the physics up again, as the car may have been rebuilt meanwhile.
    void SetStatusTo(PlayerStatus status) override;

    // A player with no life left loses nothing more.
    void DecreaseLife();
    // Writes the count beside the hearts.
    void SetLifeText(int lives);
    // The winner's spin.
    void CheerRoutine();
};

}  // namespace kb::ZarIzova
