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
// What may come over the network before the menu can be played, as sent: compressed where the host can.
const mostBytesForMenu = 2.5e6;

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
  // The match came back paused, before anybody was hit.
  await until(page, "control:ContinueButton");
  await tap(held, "ContinueButton");
  await until(page, "control:MenuButton");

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

test("behind the cover a match stands still, and it comes back paused", async () => {
  const held = await open(phone, {deviceScaleFactor: 1});
  const {page} = held;
  await reachMenu(held);
  await lowestQuality(held);
  await tap(held, "Game12");  // Paint and Bank, on the clock.
  await tap(held, "Players2");
  await until(page, "scene", 12);
  await until(page, "control:MenuButton");
  const clock = () => probe(page, "text:Clock");
  // The clock runs.
  const ticking = await until(page, "text:Clock");
  await eventually(async () => (await clock()) !== ticking);

  // A thumb still down when the phone is turned upright.
  await held.touch.send("Input.dispatchTouchEvent", {type: "touchStart",
                                                     touchPoints: [{...(await onCanvas(page, {x: 0.5, y: 0.5})), id: 1}]});
  await eventually(async () => (await fingerCount(page)) === 1);
  await page.setViewportSize({width: 390, height: 844});
  await expectSentence(page, "#turn", "Turn your device sideways to play.");
  const [coveredAt, shown] = [await probe(page, "frame"), await clock()];
  await page.waitForTimeout(2500);
  assert.equal(await probe(page, "frame"), coveredAt);
  assert.equal(await clock(), shown);
  assert.ok(await page.evaluate(() => Object.values(AL.contexts).every(c => c.audioCtx.state !== "running")));

  await page.setViewportSize({width: 844, height: 390});
  await until(page, "control:ContinueButton");
  await frames(page, 10);
  assert.equal(await clock(), shown);
  assert.equal(await fingerCount(page), 0, "the thumb was let go");
  await held.touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await tap(held, "ContinueButton");
  await until(page, "control:MenuButton");
  assert.deepEqual(held.errors, []);
  await held.context.close();
});

test("in the menu the back key closes what is open, and then leaves the page", async () => {
  const held = await open(phone, {deviceScaleFactor: 1});
  const {page, context} = held;
  await reachMenu(held);
  for (const [opener, inside] of [["Game1", "Players2"], ["SettingsButton", "VolumeSlider"],
                                  ["PrivacyButton", "PolicyButton"]]) {
    await tap(held, opener);
    await until(page, `control:${inside}`);
    await page.goBack();
    await until(page, `control:${inside}`, null);
    assert.equal(page.url(), web.pageAddress(), opener);
  }

  // The links to the game's own pages open them, served beside the game.
  for (const [opener, link, address, sentence] of [
    ["PrivacyButton", "PolicyButton", "pages/privacy.html", "the game itself sends nothing further"],
    ["MoreButton", "WebsiteButton", "pages/about.html", "Twenty-one short arcade games"]]) {
    await tap(held, opener);
    const [opened] = await Promise.all([context.waitForEvent("page"), tap(held, link)]);
    await opened.waitForLoadState();
    assert.equal(opened.url(), web.pageAddress() + address);
    assert.match((await opened.innerText("body")).replace(/\s+/g, " "), new RegExp(sentence));
    await opened.close();
    await page.goBack();
    await until(page, `control:${link}`, null);
  }

  // Once the panel has gone, nothing is open.
  await page.waitForTimeout(500);
  await page.goBack();
  await eventually(() => page.url() === "about:blank");
  assert.deepEqual(held.errors, []);
  await context.close();
});

test("a tablet shows the menu, and its picture keeps its shape when the notch's inset changes", async () => {
  const held = await open(tablet);
  const {page} = held;
  await reachMenu(held);
  await shoot(page, "tablet-menu");
  // What a phone does with its inset when it is turned over: the box of the picture changes, the window does not.
  const squeeze = () => page.evaluate(() => {
    const canvas = document.querySelector("canvas");
    return (canvas.width / canvas.clientWidth) / (canvas.height / canvas.clientHeight);
  });
  for (const inset of ["0 0 0 60px", "0 60px 0 0", "0"]) {
    await page.evaluate(padding => (document.getElementById("stage").style.padding = padding), inset);
    await frames(page, 3);
    assert.ok(Math.abs((await squeeze()) - 1) < 0.01, `squeezed by ${await squeeze()} with ${inset}`);
  }
  assert.deepEqual(held.errors, []);
  await held.context.close();
});

test("the page's loader hands over to the splash: one bar, and a logo that stays put", async t => {
  // Each frame, what the page shows and then what the game shows, in shares of the canvas.
  const watch = () => {
    window.framesSeen = [];
    const share = (rect, canvas) => ({left: (rect.left - canvas.left) / canvas.width,
                                      top: (rect.top - canvas.top) / canvas.height,
                                      right: (rect.right - canvas.left) / canvas.width,
                                      bottom: (rect.bottom - canvas.top) / canvas.height});
    const ask = question => JSON.parse(Module.ccall("kb_probe", "string", ["string"], [question]));
    const note = () => {
      const canvas = document.querySelector("canvas")?.getBoundingClientRect();
      const loader = document.querySelector("#loading:not(.gone)");
      if (loader && canvas) {
        framesSeen.push({page: true, fill: Number(loader.querySelector(".bar").style.getPropertyValue("--fill") || 0),
                          logo: share(loader.querySelector(".logo").getBoundingClientRect(), canvas),
                          track: share(loader.querySelector(".track").getBoundingClientRect(), canvas)});
      } else if (window.Module?.calledRun) {
        // Until the splash is over.
        const fill = ask("fill:LoadingBar");
        if (fill === null && framesSeen.some(frame => !frame.page)) return;
        if (fill !== null) framesSeen.push({fill, logo: ask("element:LoadingPanel/Logo"),
                                            track: ask("element:LoadingPanel/Track")});
      }
      requestAnimationFrame(note);
    };
    requestAnimationFrame(note);
  };
  const held = await open(phone, {deviceScaleFactor: 1},
                          {network: {latency: 60, downloadThroughput: 10e6 / 8}, beforeLoad: watch});
  const {page} = held;
  await until(page, "control:Let's play");
  const seen = await page.evaluate(() => framesSeen);
  const [pageFrames, gameFrames] = [seen.filter(frame => frame.page), seen.filter(frame => !frame.page)];
  t.diagnostic(`the page's bar stopped at ${pageFrames.at(-1)?.fill}, the splash's began at ${gameFrames[0]?.fill}`);
  assert.ok(pageFrames.length > 5 && gameFrames.length > 5, `${pageFrames.length} and ${gameFrames.length} frames`);
  // The bar never goes back: the splash's takes over where the page's stopped.
  seen.forEach((frame, i) => assert.ok(i === 0 || frame.fill >= seen[i - 1].fill, `the bar went back at ${i}`));
  assert.ok(gameFrames[0].fill - pageFrames.at(-1).fill < 0.05, `from ${pageFrames.at(-1).fill} to ${gameFrames[0].fill}`);
  const near = (a, b) => ["left", "top", "right", "bottom"].every(side => Math.abs(a[side] - b[side]) < 0.01);
  for (const part of ["logo", "track"]) {
    assert.ok(near(pageFrames.at(-1)[part], gameFrames[0][part]),
              `the ${part}: ${JSON.stringify(pageFrames.at(-1)[part])} then ${JSON.stringify(gameFrames[0][part])}`);
    gameFrames.forEach((frame, i) => assert.ok(near(frame[part], gameFrames[0][part]), `the ${part} moved at ${i}`));
  }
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

// For looking at: set KESTRELBAY_SHOTS to keep the pictures of the phone and the tablet at their own pixel ratios.
test("the phone and the tablet in each place, for the pictures", {skip: !process.env.KESTRELBAY_SHOTS}, async () => {
  for (const [name, device] of [["phone", phone], ["tablet", tablet]]) {
    const held = await open(device);
    const {page} = held;
    await reachMenu(held);
    await shoot(page, `${name}-1-menu`);
    await tap(held, "SettingsButton");
    await until(page, "control:VolumeSlider");
    await shoot(page, `${name}-2-settings`);
    await tap(held, "CloseButton");
    await tap(held, "PrivacyButton");
    await until(page, "control:PolicyButton");
    await frames(page, 5);
    await shoot(page, `${name}-2-privacy`);
    await page.goBack();
    await until(page, "control:PolicyButton", null);
    for (const game of [4, 12, 18]) {
      await tap(held, `Game${game}`);
      await until(page, "control:Players2");
      await frames(page, 5);
      if (game === 4) await shoot(page, `${name}-3-popup`);
      await tap(held, "Players3");
      await until(page, "scene", game);
      await page.waitForTimeout(6000);
      await shoot(page, `${name}-game-${game}`);
      for (let attempt = 0; !(await probe(page, "control:MainMenuButton")); ++attempt) {
        assert.ok(attempt < 20, `game ${game} never paused`);
        await page.goBack();
        await page.waitForTimeout(1000);
      }
      await frames(page, 5);
      await shoot(page, `${name}-game-${game}-paused`);
      await tap(held, "MainMenuButton");
      await until(page, "control:Game1");
    }
    assert.deepEqual(held.errors, []);
    await held.context.close();
  }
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
