/*
 * Passes Scenes uncalled to Run, whose result becomes the exit code.
 */
#include "app/Scenes.h"
#include "engine/platform/App.h"

int main(int argc, char** argv) {
    return kb::platform::Run(argc, argv, kb::app::Scenes);
}
