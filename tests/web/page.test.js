// The page in Chromium, as a phone and a tablet would show it, served from this machine's loopback.
// Fingers are real touches through the browser's own input, several at once; the app is asked only what a person
// would see. Set KESTRELBAY_SHOTS to a directory to keep the screenshots.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const {test, before, after} = require("node:test");
const {chromium, devices} = require("playwright-core");

const pageDirectory = path.resolve(__dirname, "../../build/web");
const shots = process.env.KESTRELBAY_SHOTS || "";
const menuScene = 0;
const game = 7;  // Snow Fight: four joysticks.
// What may come over the network before the menu can be played: all but the files that follow it.
const mostBytesForMenu = 6 * 1024 * 1024;
const following = /^\/assets\/(icons|sounds|music|previews)\//;
// A frame of a 3D scene takes a tenth of a second or more in a browser without a graphics card.
const patience = 60000;

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json"};

// Serves the page's directory and nothing else, and counts what it sends.
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://page").pathname);
    const file = path.join(pageDirectory, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(pageDirectory + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const bytes = fs.readFileSync(file);
    if (!following.test(name)) server.bytesBeforeMenu += bytes.length;
    server.sent.push(name);
    response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                             "Content-Length": bytes.length});
    response.end(bytes);
  });
  server.bytesBeforeMenu = 0;
  server.sent = [];
  return new Promise(resolve => server.listen(0, "127.0.0.1", () => resolve(server)));
}

let server;
let browser;
let address;

before(async () => {
  server = await serve();
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a fresh device, whose console must stay free of errors.
async function open(device, options = {}) {
  const context = await browser.newContext({...devices[device], ...options});
  const page = await context.newPage();
  const errors = [];
  page.on("console", message => message.type() === "error" && errors.push(message.text()));
  page.on("pageerror", error => errors.push(error.message));
  const touch = await context.newCDPSession(page);
  await page.goto(address);
  return {context, page, errors, touch};
}

async function eventually(check) {
  for (const end = Date.now() + patience; !(await check());) {
    assert.ok(Date.now() < end, `never: ${check}`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

function probe(page, question) {
  return page.evaluate(asked => JSON.parse(Module.ccall("kb_probe", "string", ["string"], [asked])), question);
}

async function until(page, question, wanted) {
  await page.waitForFunction(
    ([asked, value]) => {
      const answer = window.Module?.ccall && JSON.parse(Module.ccall("kb_probe", "string", ["string"], [asked]));
      return value === undefined ? answer !== null && answer !== undefined : answer === value;
    },
    [question, wanted],
    {timeout: patience, polling: 100});
  return probe(page, question);
}

const fingerCount = async page => (await probe(page, "fingers")).length;

// Page coordinates of a point given in shares of the canvas.
async function onCanvas(page, share) {
  const box = await page.locator("canvas").boundingBox();
  return {x: box.x + share.x * box.width, y: box.y + share.y * box.height};
}

// Puts fingers down together, holds them for a few frames and lifts them together.
async function press({page, touch}, shares, holdMs = 400) {
  const touchPoints = [];
  for (const [id, share] of shares.entries()) touchPoints.push({...(await onCanvas(page, share)), id});
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints});
  await page.waitForTimeout(holdMs);
  const fingers = await probe(page, "fingers");
  await touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  return fingers.length;
}

// Puts fingers down together, slides each along its way, holds them there and lifts them together.
async function drag({page, touch}, ways, holdMs) {
  const points = async end => {
    const touchPoints = [];
    for (const [id, way] of ways.entries()) touchPoints.push({...(await onCanvas(page, way[end])), id});
    return touchPoints;
  };
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: await points("from")});
  await page.waitForTimeout(100);
  await touch.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: await points("to")});
  await page.waitForTimeout(holdMs);
  const fingers = await probe(page, "fingers");
  await touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  return fingers.length;
}

async function frames(page, count) {
  const from = await probe(page, "frame");
  await eventually(async () => (await probe(page, "frame")) >= from + count);
}

// Taps the middle of a control, or a point along it, once a finger there would reach it and it has come to rest
// over a few frames. A button that breathes never quite does, so a small stir is rest enough.
async function tap(device, name, along = 0.5) {
  const at = rect => ({x: rect.left + along * (rect.right - rect.left), y: (rect.top + rect.bottom) / 2});
  let point = at(await until(device.page, `control:${name}`));
  for (let last = {x: -1, y: -1}; Math.hypot(point.x - last.x, point.y - last.y) > 0.005;) {
    await frames(device.page, 3);
    [last, point] = [point, at(await until(device.page, `control:${name}`))];
  }
  await press(device, [point], 150);
}

// What the browser does when the page goes behind another or the screen goes off.
function setHidden(page, hidden) {
  return page.evaluate(isHidden => {
    Object.defineProperty(document, "hidden", {configurable: true, get: () => isHidden});
    Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (isHidden ? "hidden" : "visible")});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function shoot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, {recursive: true});
  await page.screenshot({path: path.join(shots, `${name}.png`)});
}

async function expectSentence(page, selector, sentence) {
  const cover = page.locator(selector);
  await cover.waitFor({state: "visible", timeout: patience});
  assert.equal((await cover.innerText()).trim(), sentence);
}

// Browsers let a page sound only once a person has touched it, as a rule; some let it sooner. Either way the
// first touch leaves it sounding.
async function reachMenu(device) {
  await device.page.waitForSelector("#loading", {state: "detached", timeout: patience});
  await until(device.page, "scene", menuScene);
  // The first start greets the players.
  await tap(device, "Let's play");
  await device.page.waitForFunction(() => Object.values(AL.contexts).every(c => c.audioCtx.state === "running"));
  await until(device.page, "control:Game1");
}

const fetched = folder => server.sent.filter(name => name.startsWith(`/assets/${folder}/`));

test("a phone plays a game for four, pauses, and keeps its settings over a reload", async t => {
  // One pixel a point: the browser draws without a graphics card, and the match needs its frames.
  const phone = await open("Pixel 7 landscape", {deviceScaleFactor: 1});
  const {page} = phone;
  await reachMenu(phone);
  t.diagnostic(`the menu was playable after ${server.bytesBeforeMenu} bytes`);
  assert.ok(server.bytesBeforeMenu <= mostBytesForMenu);
  assert.deepEqual(fetched("previews"), []);
  // The tiles' icons follow straight away, every one of them.
  const icons = fs.readdirSync(path.join(pageDirectory, "assets/icons")).map(name => `/assets/icons/${name}`);
  await eventually(() => fetched("icons").length >= icons.length);
  assert.deepEqual(fetched("icons").sort(), icons.sort());
  await frames(page, 3);
  await shoot(page, "phone-menu");

  // The fastest drawing, for the browser's sake.
  await tap(phone, "SettingsButton");
  await tap(phone, "PrevQualityButton");
  await tap(phone, "PrevQualityButton");
  await tap(phone, "CloseButton");

  await tap(phone, `Game${game}`);
  await page.waitForFunction(() => performance.getEntriesByType("resource").some(r => r.name.includes("previews/")));
  assert.deepEqual(fetched("previews"), [`/assets/previews/${game}.ogv`]);
  await tap(phone, "Players4");
  await until(page, "scene", game);
  await until(page, "control:MenuButton");
  // The seats, after the object that holds them.
  const seats = async () => (await probe(page, "positions:Players")).slice(1);
  const start = await seats();
  const quarters = [{x: 0.25, y: 0.75}, {x: 0.75, y: 0.75}, {x: 0.75, y: 0.25}, {x: 0.25, y: 0.25}];
  const tenFingers = [...Array(10).keys()].map(i => ({x: 0.1 + 0.2 * (i % 5), y: i < 5 ? 0.6 : 0.85}));
  assert.equal(await press(phone, tenFingers, 300), 10, "ten fingers at once");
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
    assert.equal(await drag(phone, sticks, 600), 4, "four fingers at once");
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
  const putDown = async id => phone.touch.send("Input.dispatchTouchEvent", {type: "touchStart",
                                                touchPoints: [{...(await onCanvas(page, quarters[0])), id}]});
  const phasesSeen = () => page.evaluate(() => [...phasesSeen].sort());
  await putDown(9);
  await eventually(async () => (await fingerCount(page)) === 1);
  await setHidden(page, true);
  const hiddenAt = await probe(page, "frame");
  await page.waitForTimeout(1000);
  assert.equal(await probe(page, "frame"), hiddenAt);
  await setHidden(page, false);
  await eventually(async () => (await fingerCount(page)) === 0);
  await phone.touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  assert.deepEqual(await phasesSeen(), ["Began", "Canceled", "Stationary"]);

  // So does a touch that the browser cancels.
  await page.evaluate(() => phasesSeen.clear());
  await putDown(10);
  await eventually(async () => (await fingerCount(page)) === 1);
  await phone.touch.send("Input.dispatchTouchEvent", {type: "touchCancel", touchPoints: []});
  await eventually(async () => (await fingerCount(page)) === 0);
  assert.ok((await phasesSeen()).includes("Canceled") && !(await phasesSeen()).includes("Ended"), await phasesSeen());

  // The device's back key pauses, as the button does, and the page stays.
  await page.goBack();
  await until(page, "control:MainMenuButton");
  assert.equal(await probe(page, "scene"), game);
  await shoot(page, "phone-paused");
  await tap(phone, "MainMenuButton");
  await until(page, "scene", menuScene);
  await until(page, "control:Game1");

  await tap(phone, "SettingsButton");
  await tap(phone, "VolumeSlider", 0.2);
  const volume = await until(page, "slider:VolumeSlider");
  assert.ok(volume > 0.05 && volume < 0.4, `the volume is ${volume}`);
  await tap(phone, "CloseButton");
  await page.waitForTimeout(1000);

  await page.reload();
  await page.waitForSelector("#loading", {state: "detached", timeout: patience});
  await until(page, "control:Game1");
  await tap(phone, "SettingsButton");
  assert.equal(await until(page, "slider:VolumeSlider"), volume);

  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

test("a tablet shows the menu", async () => {
  const tablet = await open("iPad Pro 11 landscape");
  await reachMenu(tablet);
  await shoot(tablet.page, "tablet-menu");
  assert.deepEqual(tablet.errors, []);
  await tablet.context.close();
});

test("the page says what it needs: a device on its side, and WebGL 2", async () => {
  const upright = await open("Pixel 7");
  await expectSentence(upright.page, "#turn", "Turn your device sideways to play.");
  await shoot(upright.page, "phone-upright");
  await upright.context.close();

  const without = await chromium.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                         args: ["--disable-3d-apis"]});
  const page = await without.newPage();
  await page.goto(address);
  await expectSentence(page, "#failure", "Kestrelbay needs WebGL 2, which this browser does not have.");
  assert.equal(await page.locator("canvas").count(), 0);
  await without.close();
});

// Long: set KESTRELBAY_EVERY_GAME to walk through all the games in the build.
test("every game in the build starts and goes back to the menu", {skip: !process.env.KESTRELBAY_EVERY_GAME}, async t => {
  const tablet = await open("iPad Pro 11 landscape", {deviceScaleFactor: 1});
  const {page} = tablet;
  await reachMenu(tablet);
  await tap(tablet, "SettingsButton");
  await tap(tablet, "PrevQualityButton");
  await tap(tablet, "PrevQualityButton");
  await tap(tablet, "CloseButton");
  for (let game = 1; game <= 21; ++game) {
    await tap(tablet, `Game${game}`);
    await tap(tablet, `Players${2 + (game % 3)}`);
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
    await tap(tablet, "MainMenuButton");
    await until(page, "scene", menuScene);
    await until(page, "control:Game1");
    t.diagnostic(`game ${game} started and was left`);
  }
  assert.deepEqual(tablet.errors, []);
  await tablet.context.close();
});
