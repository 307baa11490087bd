#pragma once

// The ways out of the app. The addresses are in assets/links.txt.
namespace kb::MainMenu {

void GoToKestrelbayWebsite();
void GoToPrivacy();
void GoToAboutUs();
void GoToTwitterPage();
void GoToYotubePage();
void GoToMail();
void GoToRatingPage();

}  // namespace kb::MainMenu
