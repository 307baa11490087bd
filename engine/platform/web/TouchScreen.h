#pragma once

namespace kb::touch_screen {

// Takes the canvas's touches from SDL, which would end a cancelled finger as if it had been lifted,
// and hands each finger to the input step itself. Call it once the window is open.
void Listen();

}  // namespace kb::touch_screen
