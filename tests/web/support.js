// What every browser test of the page shares: build/web served on this machine's loopback, with what it sends
// counted; one Chromium for the whole file; the phone and the tablet as a person holds them; real touches through
// the browser's own input, several at once; and questions to the app about what a person would see.
// Requiring this file opens the server and the browser before the file's tests and closes them after.
// Set KESTRELBAY_SHOTS to a directory to keep the screenshots.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const {before, after} = require("node:test");
const {chromium, devices} = require("playwright-core");

const pageDirectory = path.resolve(__dirname, "../../build/web");
const shots = process.env.KESTRELBAY_SHOTS || "";
const menuScene = 0;
// The files that follow the menu; all the rest comes before it can be played.
const following = /^\/assets\/(icons|sounds|music|previews)\//;
// A frame of a 3D scene takes a tenth of a second or more in a browser without a graphics card.
const patience = 60000;
const chromiumPath = process.env.CHROMIUM || "/usr/bin/chromium";

// A phone on its side and a tablet, in CSS px, with touch.
const mobile = {userAgent: devices["Pixel 7 landscape"].userAgent, isMobile: true, hasTouch: true};
const phone = {...mobile, viewport: {width: 844, height: 390}, screen: {width: 844, height: 390}, deviceScaleFactor: 3};
const tablet = {...mobile, viewport: {width: 1180, height: 820}, screen: {width: 1180, height: 820},
                deviceScaleFactor: 2};
// The same phone held upright.
const uprightPhone = {...phone, viewport: {width: 390, height: 844}, screen: {width: 390, height: 844}};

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
    executablePath: chromiumPath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The bytes sent so far of what comes before the menu.
const bytesBeforeMenu = () => server.bytesBeforeMenu;
// The paths sent so far under assets/FOLDER.
const fetched = folder => server.sent.filter(name => name.startsWith(`/assets/${folder}/`));

// A page in a fresh device, given as options of a browser context, whose console must stay free of errors.
async function open(device, options = {}) {
  const context = await browser.newContext({...device, ...options});
  const page = await context.newPage();
  const errors = [];
  page.on("console", message => message.type() === "error" && errors.push(message.text()));
  page.on("pageerror", error => errors.push(error.message));
  const touch = await context.newCDPSession(page);
  await page.goto(address);
  return {context, page, errors, touch};
}

// A browser of its own, for a page that needs other flags.
const launch = args => chromium.launch({executablePath: chromiumPath, args});
// Where the page is served.
const pageAddress = () => address;

async function eventually(check) {
  for (const end = Date.now() + patience; !(await check());) {
    assert.ok(Date.now() < end, `never: ${check}`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

function probe(page, question) {
  return page.evaluate(asked => JSON.parse(Module.ccall("kb_probe", "string", ["string"], [asked])), question);
}

// Waits for the answer to be the one wanted, or to be anything at all, and returns it.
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

// The fastest drawing, for the browser's sake.
async function lowestQuality(device) {
  await tap(device, "SettingsButton");
  await tap(device, "PrevQualityButton");
  await tap(device, "PrevQualityButton");
  await tap(device, "CloseButton");
}

module.exports = {
  pageDirectory, menuScene, patience, phone, tablet, uprightPhone,
  open, launch, pageAddress, bytesBeforeMenu, fetched,
  eventually, probe, until, fingerCount, onCanvas, press, drag, frames, tap, setHidden, shoot, expectSentence,
  reachMenu, lowestQuality,
};
