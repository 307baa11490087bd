#pragma once

#include "menu/GUIController.h"

// What opens over the menu. Each is built closed, and wired to the controller.
namespace kb::MainMenu {

void AddSettingsPopup(GUIController& gui, Object& canvas);
void AddMorePanel(GUIController& gui, Object& canvas);
void AddPrivacyPanel(GUIController& gui, Object& canvas);
void AddRateUsPanel(GUIController& gui, Object& canvas);
void AddNotice(GUIController& gui, Object& canvas);

}  // namespace kb::MainMenu
