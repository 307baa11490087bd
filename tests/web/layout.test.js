// The picture on a phone as a person holds it: every control that a finger can press is large enough for one, the
// characters stay on screen, and the first notice speaks of corners, not keys.
"use strict";

const assert = require("node:assert/strict");
const {test} = require("node:test");
const web = require("./support");
const {menuScene, patience, phone, open, probe, until, onCanvas, frames, tap, press, shoot} = web;

// What a fingertip covers, in CSS px.
const finger = 44;
const lastBusHome = 5;

// Every control that a finger would reach, with its width and height in CSS px.
async function controls(page) {
  const canvas = await page.locator("canvas").boundingBox();
  return (await probe(page, "controls")).map(({name, box}) => ({
    name,
    width: (box.right - box.left) * canvas.width,
    height: (box.bottom - box.top) * canvas.height,
  }));
}

// Once what opens or closes has come to rest: the same controls, the same size, over a few frames. A pop-up on its
// way in shows nothing to press for a frame or two.
async function restingControls(page) {
  const sameAs = (a, b) => a.length > 0 && a.length === b.length &&
      a.every((box, i) => box.name === b[i].name && Math.abs(box.width - b[i].width) < 0.5 &&
                          Math.abs(box.height - b[i].height) < 0.5);
  const end = Date.now() + patience;
  let last = [];
  let now = await controls(page);
  while (!sameAs(now, last)) {
    assert.ok(Date.now() < end, "nothing to press came to rest");
    last = now;
    await frames(page, 3);
    now = await controls(page);
  }
  return now;
}

async function expectFingerSized(page, place) {
  const small = (await restingControls(page)).filter(box => Math.min(box.width, box.height) < finger - 0.5)
                    .map(box => `${box.name} is ${box.width.toFixed(1)} x ${box.height.toFixed(1)}`);
  assert.deepEqual(small, [], `${place}: too small for a finger`);
}

async function tapAndCheck(device, button, place) {
  await tap(device, button);
  await expectFingerSized(device.page, place);
  await shoot(device.page, `phone-${place.replaceAll(" ", "-")}`);
}

// Puts a thumb on each stick, pulls it straight down the screen, and holds it for the time given and then until
// nobody moves any more, so that a slow frame does not change where they end up.
async function pullBack(device, sticks, atLeastMs) {
  const {page, touch} = device;
  const touchPoints = async pull => {
    const points = [];
    for (const [id, stick] of sticks.entries()) points.push({...(await onCanvas(page, {...stick, y: stick.y + pull})), id});
    return points;
  };
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: await touchPoints(0)});
  await frames(page, 2);
  await touch.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: await touchPoints(0.1)});
  await page.waitForTimeout(atLeastMs);
  const moved = (a, b) => a.some((position, i) => position.some((value, axis) => Math.abs(value - b[i][axis]) > 0.05));
  for (let last = [], now = await probe(page, "positions:Players"); last.length === 0 || moved(now, last);) {
    await frames(page, 5);
    [last, now] = [now, await probe(page, "positions:Players")];
  }
  await touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}

test("on a phone every control fits a finger, the notice shows the corners, and Last Bus Home keeps its players",
     async () => {
  const held = await open(phone);
  const {page} = held;
  await page.waitForSelector("#loading", {state: "detached", timeout: patience});
  await until(page, "scene", menuScene);

  // A touch before the notice comes, on the logo, where nothing answers it.
  await press(held, [{x: 0.5, y: 0.05}], 100);
  await until(page, "control:Let's play");
  const texts = await probe(page, "texts");
  assert.deepEqual(texts.filter(text => /Steer|Button:|keys/.test(text)), [], "the notice names no keys");
  for (const character of ["FOX", "PENGUIN", "FROG", "CAT"]) assert.ok(texts.includes(character), character);
  await expectFingerSized(page, "first notice");
  await shoot(page, "phone-notice");
  await tap(held, "Let's play");
  await until(page, "control:Game1");
  await expectFingerSized(page, "menu");
  await shoot(page, "phone-menu");

  await tapAndCheck(held, "SettingsButton", "settings");
  // The fastest drawing, for the match's sake.
  await tap(held, "PrevQualityButton");
  await tap(held, "PrevQualityButton");
  await tap(held, "CloseButton");
  for (const [button, panel] of [["MoreButton", "more"], ["PrivacyButton", "privacy"], ["RateUsButton", "rate us"]]) {
    await tapAndCheck(held, button, panel);
    await tap(held, "CloseButton");
  }

  await tapAndCheck(held, `Game${lastBusHome}`, "game pop-up");
  await tap(held, "Players4");
  await until(page, "scene", lastBusHome);
  await until(page, "control:MenuButton");
  await expectFingerSized(page, "Last Bus Home");
  const sticks = [];
  for (let seat = 1; seat <= 4; ++seat) {
    const rect = await until(page, `control:Joystick${seat}`);
    sticks.push({x: (rect.left + rect.right) / 2, y: (rect.top + rect.bottom) / 2});
  }
  await pullBack(held, sticks, 2500);
  const extents = (await probe(page, "extents:Players")).filter(extent => extent);
  assert.equal(extents.length, 4, "four characters");
  for (const [seat, extent] of extents.entries()) {
    assert.ok(extent.left >= 0 && extent.top >= 0 && extent.right <= 1 && extent.bottom <= 1,
              `seat ${seat + 1} reaches ${JSON.stringify(extent)}`);
  }
  await shoot(page, "phone-pulled-back");

  await tapAndCheck(held, "MenuButton", "pause panel");
  await tapAndCheck(held, "NextGameButton", "neighbour pop-up");
  await tap(held, "CloseButton");
  assert.deepEqual(held.errors, []);
  await held.context.close();
});

// Long: set KESTRELBAY_EVERY_GAME to press into every game in the build.
test("every game's controls fit a finger on a phone", {skip: !process.env.KESTRELBAY_EVERY_GAME}, async t => {
  const held = await open(phone, {deviceScaleFactor: 1});
  const {page} = held;
  await web.reachMenu(held);
  await web.lowestQuality(held);
  for (let game = 1; game <= 21; ++game) {
    await tap(held, `Game${game}`);
    await tap(held, "Players4");
    await until(page, "scene", game);
    await frames(page, 30);
    await expectFingerSized(page, `game ${game}`);
    // The back key pauses once a countdown is over; a game that starts on a panel of its own offers the way out.
    for (let attempt = 0; !(await probe(page, "control:MainMenuButton")); ++attempt) {
      assert.ok(attempt < 20, `game ${game} never paused`);
      await page.goBack();
      await page.waitForTimeout(1000);
    }
    await tap(held, "MainMenuButton");
    await until(page, "control:Game1");
    t.diagnostic(`game ${game} fits`);
  }
  await held.context.close();
});
