/*
 * Supplies the action map for menus as one table: actions first, then the bindings that connect
 * them to gamepad, joystick, keyboard, mouse, pen, touch screen and XR controller. Several
 * bindings may feed one action, as the stick, the arrow keys and W A S D all feed Navigate.
 * Bindings refer to actions by name, so a renamed action needs its rows in the second list changed
 * too.
 */
#include "input/MapText.h"

namespace kb::controls {

MapText UiMap() {
    // The order of rows carries meaning: parts belong to the composite row above them. "Gamepad"
    // is followed by eight parts, two sticks for each of four directions, and the plain dpad row
    // after them stands on its own. Moving a part below another composite would attach it there,
    // and a part's name, such as "up", says which side of the 2DVector it drives.
    constexpr BindingKind kComposite = BindingKind::Composite, kPart = BindingKind::Part;
    // A binding row is id, action, path, interactions, groups, kind and name. A row that sets a
    // later field must fill the ones before it, hence the empty strings: a part has one for its
    // interactions, and a composite has two, for interactions and groups. Rows that end early,
    // such as Submit, are Plain with no groups. Groups are a list separated by semicolons, and
    // WriteAsset writes no control schemes beside them.
    return {"a8948c89-3b61-4676-a6bb-7dbd2d1c9af0", "UI",
{
{"6513270e-269e-4d37-b2a7-4de452e6b438", "Navigate", "Value", "Vector2"},
{"d23f0824-128b-4f33-8c5c-7fd0a6a3a450", "Back", "Button", "Button"},
{"9531985d-5d9d-49f8-9818-e811892f902b", "Submit", "Button", "Button"},
{"36f675cc-81e7-4ef5-a8e2-5d940ed90475", "Cancel", "Button", "Button"},
{"6b0d549b-6f03-475a-9600-a35a099950d8", "Point", "PassThrough", "Vector2"},
{"8d116ece-1738-47d9-bd9c-172411e20b8f", "Click", "PassThrough", "Button"},
{"90c192cf-d3ac-44af-8f21-ddb66cad4a26", "ScrollWheel", "PassThrough", "Vector2"},
{"a170b338-3926-4059-b28c-105d1fb17c23", "MiddleClick", "PassThrough"},
{"0fd630f1-f29d-4da9-953f-48f1a09f76b5", "RightClick", "PassThrough"},
{"0cb1e29c-658c-4a14-95e6-0af593bd04cf", "TrackedDevicePosition", "PassThrough", "Vector3"},
{"8e81973e-0bec-47b0-b898-d190f9ebdacc", "TrackedDeviceOrientation", "PassThrough", "Quaternion"},
},
{
{"6b4cb242-4a23-4596-a217-beaddbc496cb", "Navigate", "2DVector", "", "", kComposite, "Gamepad"},
{"92276658-1e27-41c0-8a6a-63ec24ede6a4", "Navigate", "<Gamepad>/leftStick/up", "", ";Gamepad", kPart, "up"},
{"ae97ba94-d0ed-482f-8f6d-05584ef8aa38", "Navigate", "<Gamepad>/rightStick/up", "", ";Gamepad", kPart, "up"},
{"923a7369-94e3-4f91-9a61-dbe22e44158b", "Navigate", "<Gamepad>/leftStick/down", "", ";Gamepad", kPart, "down"},
{"18f135d2-5f55-4203-b018-50c5a38fd547", "Navigate", "<Gamepad>/rightStick/down", "", ";Gamepad", kPart, "down"},
{"907a70c3-1012-4037-b64c-e4228c38fb29", "Navigate", "<Gamepad>/leftStick/left", "", ";Gamepad", kPart, "left"},
{"7f150524-34b9-45df-9e77-69b10f4205b4", "Navigate", "<Gamepad>/rightStick/left", "", ";Gamepad", kPart, "left"},
{"c6f87718-6d76-407e-881e-d162ae2eb154", "Navigate", "<Gamepad>/leftStick/right", "", ";Gamepad", kPart, "right"},
{"ec66a787-95e7-41d1-b731-af10506bf2ef", "Navigate", "<Gamepad>/rightStick/right", "", ";Gamepad", kPart, "right"},
{"3f98e277-4cbd-47ad-9c90-a9587403e430", "Navigate", "<Gamepad>/dpad", "", ";Gamepad"},
{"c7a2ea20-b2f1-4c94-ae05-319acb5c7427", "Navigate", "2DVector", "", "", kComposite, "Joystick"},
{"4cdd2055-930d-4eaf-94f4-733f3e7d1bfb", "Navigate", "<Joystick>/stick/up", "", "Joystick", kPart, "up"},
{"57ee05cd-e009-42c7-bebf-f20686734721", "Navigate", "<Joystick>/stick/down", "", "Joystick", kPart, "down"},
{"9be4bcfc-49b6-4a08-b2e6-cc3ababced20", "Navigate", "<Joystick>/stick/left", "", "Joystick", kPart, "left"},
{"830e07bc-1e39-4f10-92bd-4acefaecbd38", "Navigate", "<Joystick>/stick/right", "", "Joystick", kPart, "right"},
{"5790f82e-c1d3-4cff-aa3a-f4d46b0a18e8", "Navigate", "2DVector", "", "", kComposite, "Keyboard"},
{"6bf46c69-7d2c-4f82-aeea-cbe226e87555", "Navigate", "<Keyboard>/w", "", "Keyboard&Mouse", kPart, "up"},
{"13deef86-ab10-41d0-b646-e1f40a097c97", "Navigate", "<Keyboard>/upArrow", "", "Keyboard&Mouse", kPart, "up"},
{"ca02135e-92b1-43f2-8ede-0d7ac3baea9e", "Navigate", "<Keyboard>/s", "", "Keyboard&Mouse", kPart, "down"},
{"57124242-5051-41cc-917f-9acae01f5057", "Navigate", "<Keyboard>/downArrow", "", "Keyboard&Mouse", kPart, "down"},
{"7f26144b-9828-4fcd-99a5-4a7bb1fee08f", "Navigate", "<Keyboard>/a", "", "Keyboard&Mouse", kPart, "left"},
{"119a72d1-74c9-4f6a-8c01-1cdd9474031b", "Navigate", "<Keyboard>/leftArrow", "", "Keyboard&Mouse", kPart, "left"},
{"451abd81-f1d6-4ed6-97f5-e837d70820fe", "Navigate", "<Keyboard>/d", "", "Keyboard&Mouse", kPart, "right"},
{"10a3d6b2-aa05-411a-b271-5945795e8229", "Navigate", "<Keyboard>/rightArrow", "", "Keyboard&Mouse", kPart, "right"},
{"4f426dcb-b394-4b36-bb2d-420f0f88080b", "Submit", "*/{Submit}"},
{"ae658f33-fe3b-490b-93f4-48b3a5aa3c81", "Cancel", "*/{Cancel}"},
{"b774eb52-48db-40af-b215-8370d269a9a5", "Point", "<Mouse>/position", "", "Keyboard&Mouse"},
{"58d5563d-ab2c-431e-a315-128862c33a4f", "Point", "<Pen>/position", "", "Keyboard&Mouse"},
{"5affb229-7631-4992-b0ce-583505c6af07", "Point", "<Touchscreen>/touch*/position", "", "Touch"},
{"7e62aa0a-1df9-4d78-9c65-39382b0537e6", "Click", "<Mouse>/leftButton", "", ";Keyboard&Mouse"},
{"49952399-c4aa-4ac1-b7dc-76fb0f17a300", "Click", "<Pen>/tip", "", ";Keyboard&Mouse"},
{"65dc9f50-3f63-4f83-bd05-61e6211c70cf", "Click", "<Touchscreen>/touch*/press", "", "Touch"},
{"7f1b103c-df15-42b0-aab4-77d26415479c", "Click", "<XRController>/trigger", "", "XR"},
{"66d22876-72fd-4202-aa96-fb1a14a0f9e7", "ScrollWheel", "<Mouse>/scroll", "", ";Keyboard&Mouse"},
{"230d977e-e225-4159-8720-771f8ca81811", "MiddleClick", "<Mouse>/middleButton", "", ";Keyboard&Mouse"},
{"8cdb305f-dd2e-4609-ae36-aab0d1bc52d9", "RightClick", "<Mouse>/rightButton", "", ";Keyboard&Mouse"},
{"fc891b4a-6a50-4f4d-b4d6-6a3a47469a4d", "TrackedDevicePosition", "<XRController>/devicePosition", "", "XR"},
{"616499c9-e25a-4605-aec6-f0245bd86d40", "TrackedDeviceOrientation", "<XRController>/deviceRotation", "", "XR"},
{"153e7c2a-26a2-40bd-bb12-87fff52ddf5d", "Back", "<Keyboard>/escape", "Press"},
},};
}

}  // namespace kb::controls
