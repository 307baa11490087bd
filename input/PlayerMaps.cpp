/*
 * Holds the players' action maps for two control layouts as plain tables, built afresh on each
 * call and returned by value. A binding names its action by text, not by id, so renaming an action
 * means changing its binding in the same map as well. Player1's map, its Move and the binding of
 * Move keep their ids across both layouts, while the other ids belong to one layout.
 */
#include "input/MapText.h"

namespace kb::controls {
namespace {

// These three ids appear in both functions below, so they are named once here to stay equal. The
// data behind them differs: Move is a PassThrough on a key in one layout and a Vector2 Value on
// the touch screen in the other.
constexpr const char* kPlayer1Id = "597a1ecf-fcf0-4fec-b91e-e9e5efe09f07";
constexpr const char* kPlayer1MoveId = "149e259b-5d58-4705-b979-d04af47aebdd";
constexpr const char* kPlayer1MoveBindingId = "78572976-3a12-417c-9a26-f88938703800";

}  // namespace

// Fields are given by position: an action is id, name, type, expected control type and
// interactions, and a binding is id, action, path and interactions. Fields left off at the end
// take the defaults of the struct, so a Move with three strings expects no control type.
std::vector<MapText> FourPlayerMaps() {
    // Add new actions after Move and new bindings before it, or its promised places change. The
    // order between is not uniform: the second action is Jump for Player1 but KillSelf for the
    // other three, so an index of 1 does not mean the same action in each map.
    return {
        {
            kPlayer1Id,
            "Player1",
            {
                {kPlayer1MoveId, "Move", "PassThrough"},
                {"d4c28c2e-7c26-447f-8316-909e3bbbe9ea", "Jump", "Button", "Button"},
                {"482c9cbc-4343-4cc5-aeae-05cf96d0cc5f", "KillSelf", "Button", "Button"},
                {"88daf401-6b40-43ef-a54b-0c4e010c4759", "Restart", "Button", "Button"},
            },
            {
                {"519088f5-90fb-4d11-9c1c-aaf75e8766ed", "Jump", "<Keyboard>/space", "Press"},
                {"dbf4a8b2-b0c4-412d-a020-3626f3fe39c0", "KillSelf", "<Keyboard>/q", "Press"},
                {"a7abe1c2-9e1a-4ef4-b341-e07a83f73f16", "Restart", "<Keyboard>/r"},
                {kPlayer1MoveBindingId, "Move", "<Keyboard>/c", "Press(behavior=2)"},
            },
        },
        {
            "74e69a5d-0dd2-4a65-bd62-8881ad1b72db",
            "Player2",
            {
                {"f3aed0b6-c7ac-4491-9ef8-8334e647cb8f", "Move", "PassThrough"},
                {"8f2c6ec8-cc41-49a3-ae3a-2b7fdfe01893", "KillSelf", "Button", "Button"},
                {"64e50cad-6623-4a04-a5e7-e4236472f1a3", "Jump", "Value", "Button"},
                {"66836886-a260-4d0b-bb45-145c1a81682c", "Restart", "Button", "Button"},
            },
            {
                {"fc132d0d-113d-417d-b0cb-c97d0fef7928", "Jump", "<Keyboard>/rightCtrl", "Press"},
                {"1c2442f9-298c-43a5-b0cc-ec313571810a", "KillSelf", "<Keyboard>/o", "Press"},
                {"1a358ca0-0d75-485d-99c9-4309570dc195", "Restart", "<Keyboard>/p"},
                {"895fd7b3-26b9-4c7f-9118-bb16000f49c8", "Move", "<Keyboard>/n", "Press(behavior=2)"},
            },
        },
        {
            "9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c",
            "Player3",
            {
                {"353c631c-dfd4-4f37-9200-339d068739fa", "Move", "PassThrough"},
                {"a268aa87-2607-479d-a050-914a9d33a01c", "KillSelf", "Button", "Button"},
                {"9a2ef80f-58ee-4571-b499-8d7c4093f6de", "Jump", "Value", "Button"},
                {"1d87cec3-1f72-46ab-b961-fd925d39d0a8", "Restart", "Button", "Button"},
            },
            {
                {"fa529ba3-fe3b-4ada-bcf2-0724d953ee26", "Jump", "<Keyboard>/rightCtrl", "Press"},
                {"4fd58dbe-7bdc-468b-bafb-2c68774b15d7", "KillSelf", "<Keyboard>/o", "Press"},
                {"bfeaa155-1a28-47b3-a4e4-e25a15fc899e", "Restart", "<Keyboard>/p"},
                {"7a86f7a2-43c7-4b9a-bd87-a86557b6fb7e", "Move", "<Keyboard>/q", "Press(behavior=2)"},
            },
        },
        {
            "842e7fc2-2954-4a6e-b12a-a1f6d42fddbb",
            "Player4",
            {
                {"f3b7a50d-f373-4a53-b488-f87605e999f3", "Move", "PassThrough"},
                {"b0a844e5-2587-4e6b-9c9b-cf35873be078", "KillSelf", "Button", "Button"},
                {"c215a82a-06ec-41ad-aa05-75438b0d590b", "Jump", "Value", "Button"},
                {"a49636a2-fa7f-4eab-8c4f-9b0687322e25", "Restart", "Button", "Button"},
            },
            {
                {"d86f40f6-b239-43c7-974c-77a2dd02de92", "Jump", "<Keyboard>/rightCtrl", "Press"},
                {"e883a1d4-5de0-4997-84b5-a81842d87208", "KillSelf", "<Keyboard>/o", "Press"},
                {"3908f227-c59d-4916-9b0e-e76f2ac34446", "Restart", "<Keyboard>/p"},
                {"80b0c08b-c770-4420-8aa4-248c8857f9a4", "Move", "<Keyboard>/p", "Press(behavior=2)"},
            },
        },
    };
}

// Player1 has a single action and a single binding here, so code that handles both layouts cannot
// count on Jump, KillSelf or Restart being in that map. Move is still its first action and its
// last binding.
std::vector<MapText> TwoPlayerMaps() {
    // Press sits on the Move actions here, not on their bindings as in the four-player layout.
    // Player2's Move passes an empty control type just to reach the interactions field behind it.
    return {
        {
            kPlayer1Id,
            "Player1",
            {
                {kPlayer1MoveId, "Move", "Value", "Vector2", "Press"},
            },
            {
                {kPlayer1MoveBindingId, "Move", "<Touchscreen>/position"},
            },
        },
        {
            "9cfc8652-3919-4242-a2ed-dbbd5464ecc2",
            "Player2",
            {
                {"c2216b02-fc24-4d0b-89d4-88b1cfbf3360", "Move", "PassThrough", "", "Press"},
                {"3d4882a5-ce5b-4a92-b1f5-1707da45e18a", "Jump", "Button", "Button"},
                {"cda6c6fd-bd68-4167-a693-4036d17e4497", "KillSelf", "Button", "Button"},
                {"7e26f36a-8483-48b8-b32d-d3313a0b9965", "Restart", "Button", "Button"},
            },
            {
                {"fd56a926-076b-4e36-bb23-13f55b06258e", "Jump", "<Keyboard>/space", "Press"},
                {"78e4b98d-4787-493b-8a44-eb860726e25c", "KillSelf", "<Keyboard>/q", "Press"},
                {"9aea6429-b149-4e24-b192-b70442594052", "Restart", "<Keyboard>/r"},
                {"cefe2a1f-727d-4349-9822-cb77f4de2c08", "Move", "<Mouse>/leftButton"},
            },
        },
    };
}

}  // namespace kb::controls
