// The page in Chromium, as a phone and a tablet would show it, served from this machine's loopback.
// Fingers are real touches through the browser's own input, several at once; the app is asked only what a person
// would see. Set KESTRELBAY_SHOTS to a directory to keep the screenshots.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {test} = require("node:test");
const web = require("./support");
const {menuScene, patience, phone, tablet, uprightPhone, open, fetched, eventually, probe, until, fingerCount, onCanvas,
       press, drag, frames, tap, setHidden, shoot, expectSentence, reachMenu, lowestQuality} = web;

const game = 7;  // Snow Fight: four joysticks.
// What may come over the network before the menu can be played.
const mostBytesForMenu = 6 * 1024 * 1024;

test("a phone plays a game for four, pauses, and keeps its settings over a reload", async t => {
  // One pixel a point: the browser draws without a graphics card, and the match needs its frames.
  const held = await open(phone, {deviceScaleFactor: 1});
  const {page} = held;
  await reachMenu(held);
  t.diagnostic(`the menu was playable after ${web.bytesBeforeMenu()} bytes`);
  assert.ok(web.bytesBeforeMenu() <= mostBytesForMenu);
  assert.deepEqual(fetched("previews"), []);
  // The tiles' icons follow straight away, every one of them.
  const icons = fs.readdirSync(path.join(web.pageDirectory, "assets/icons")).map(name => `/assets/icons/${name}`);
  await eventually(() => fetched("icons").length >= icons.length);
  assert.deepEqual(fetched("icons").sort(), icons.sort());
  await frames(page, 3);
  await shoot(page, "phone-menu");

  await lowestQuality(held);

  await tap(held, `Game${game}`);
  await page.waitForFunction(() => performance.getEntriesByType("resource").some(r => r.name.includes("previews/")));
  assert.deepEqual(fetched("previews"), [`/assets/previews/${game}.ogv`]);
  await tap(held, "Players4");
  await until(page, "scene", game);
  await until(page, "control:MenuButton");
  // The seats, after the object that holds them.
  const seats = async () => (await probe(page, "positions:Players")).slice(1);
  const start = await seats();
  const quarters = [{x: 0.25, y: 0.75}, {x: 0.75, y: 0.75}, {x: 0.75, y: 0.25}, {x: 0.25, y: 0.25}];
  const tenFingers = [...Array(10).keys()].map(i => ({x: 0.1 + 0.2 * (i % 5), y: i < 5 ? 0.6 : 0.85}));
  assert.equal(await press(held, tenFingers, 300), 10, "ten fingers at once");
  // Each seat's stick, and a push on it towards the middle of the screen.
  const sticks = [];
  for (let seat = 1; seat <= 4; ++seat) {
    const rect = await until(page, `control:Joystick${seat}`);
    const centre = {x: (rect.left + rect.right) / 2, y: (rect.top + rect.bottom) / 2};
    sticks.push({from: centre, to: {x: centre.x + Math.sign(0.5 - centre.x) * 0.04,
                                    y: centre.y + Math.sign(0.5 - centre.y) * 0.06}});
  }
  // The countdown comes first; after it, four thumbs on four sticks at once move every character.
  let moved = [];
  for (let round = 0; round < 40 && moved.length < 4; ++round) {
    assert.equal(await drag(held, sticks, 600), 4, "four fingers at once");
    const now = await seats();
    moved = [0, 1, 2, 3].filter(seat => now[seat].some((value, axis) => Math.abs(value - start[seat][axis]) > 0.05));
  }
  assert.deepEqual(moved, [0, 1, 2, 3], "every character moves");
  // Until the lifted fingers are gone.
  await frames(page, 5);
  const [fromFrame, fromTime] = [await probe(page, "frame"), Date.now()];
  await page.waitForTimeout(2000);
  t.diagnostic(`the match took ${Math.round((Date.now() - fromTime) / ((await probe(page, "frame")) - fromFrame))} ms a frame`);
  await shoot(page, "phone-game");

  assert.ok(fetched("music").length > 0, "the match's music has come");

  // A hidden page stops its clock and lets go of a finger that is still down. Every frame's phases are noted.
  await page.evaluate(() => {
    window.phasesSeen = new Set();
    const note = () => {
      for (const phase of JSON.parse(Module.ccall("kb_probe", "string", ["string"], ["fingers"]))) phasesSeen.add(phase);
      requestAnimationFrame(note);
    };
    note();
  });
  const putDown = async id => held.touch.send("Input.dispatchTouchEvent", {type: "touchStart",
                                               touchPoints: [{...(await onCanvas(page, quarters[0])), id}]});
  const phasesSeen = () => page.evaluate(() => [...phasesSeen].sort());
  await putDown(9);
  await eventually(async () => (await probe(page, "fingers")).includes("Stationary"));
  await setHidden(page, true);
  const hiddenAt = await probe(page, "frame");
  await page.waitForTimeout(1000);
  assert.equal(await probe(page, "frame"), hiddenAt);
  await setHidden(page, false);
  await eventually(async () => (await fingerCount(page)) === 0);
  await held.touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  assert.deepEqual(await phasesSeen(), ["Began", "Canceled", "Stationary"]);

  // So does a touch that the browser cancels.
  await page.evaluate(() => phasesSeen.clear());
  await putDown(10);
  await eventually(async () => (await fingerCount(page)) === 1);
  await held.touch.send("Input.dispatchTouchEvent", {type: "touchCancel", touchPoints: []});
  await eventually(async () => (await fingerCount(page)) === 0);
  assert.ok((await phasesSeen()).includes("Canceled") && !(await phasesSeen()).includes("Ended"), await phasesSeen());

  // The device's back key pauses, as the button does, and the page stays.
  await page.goBack();
  await until(page, "control:MainMenuButton");
  assert.equal(await probe(page, "scene"), game);
  await shoot(page, "phone-paused");
  await tap(held, "MainMenuButton");
  await until(page, "scene", menuScene);
  await until(page, "control:Game1");

  await tap(held, "SettingsButton");
  await tap(held, "VolumeSlider", 0.2);
  const volume = await until(page, "slider:VolumeSlider");
  assert.ok(volume > 0.05 && volume < 0.4, `the volume is ${volume}`);
  await tap(held, "CloseButton");
  await page.waitForTimeout(1000);

  await page.reload();
  await page.waitForSelector("#loading", {state: "detached", timeout: patience});
  await until(page, "control:Game1");
  await tap(held, "SettingsButton");
  assert.equal(await until(page, "slider:VolumeSlider"), volume);

  assert.deepEqual(held.errors, []);
  await held.context.close();
});

test("a tablet shows the menu", async () => {
  const held = await open(tablet);
  await reachMenu(held);
  await shoot(held.page, "tablet-menu");
  assert.deepEqual(held.errors, []);
  await held.context.close();
});

test("the page says what it needs: a device on its side, and WebGL 2", async () => {
  const upright = await open(uprightPhone);
  await expectSentence(upright.page, "#turn", "Turn your device sideways to play.");
  await shoot(upright.page, "phone-upright");
  await upright.context.close();

  const without = await web.launch(["--disable-3d-apis"]);
  const page = await without.newPage();
  await page.goto(web.pageAddress());
  await expectSentence(page, "#failure", "Kestrelbay needs WebGL 2, which this browser does not have.");
  assert.equal(await page.locator("canvas").count(), 0);
  await without.close();
});

// Long: set KESTRELBAY_EVERY_GAME to walk through all the games in the build.
test("every game in the build starts and goes back to the menu", {skip: !process.env.KESTRELBAY_EVERY_GAME}, async t => {
  const held = await open(tablet, {deviceScaleFactor: 1});
  const {page} = held;
  await reachMenu(held);
  await lowestQuality(held);
  for (let game = 1; game <= 21; ++game) {
    await tap(held, `Game${game}`);
    await tap(held, `Players${2 + (game % 3)}`);
    await until(page, "scene", game);
    await frames(page, 30);
    await shoot(page, `game-${game}`);
    // The back key pauses, once a countdown is over; a game that starts on a panel of its own already offers the
    // way out.
    for (let attempt = 0; !(await probe(page, "control:MainMenuButton")); ++attempt) {
      assert.ok(attempt < 20, `game ${game} never paused`);
      await page.goBack();
      await page.waitForTimeout(1000);
    }
    await tap(held, "MainMenuButton");
    await until(page, "scene", menuScene);
    await until(page, "control:Game1");
    t.diagnostic(`game ${game} started and was left`);
  }
  assert.deepEqual(held.errors, []);
  await held.context.close();
});
