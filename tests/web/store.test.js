// The settings that the page keeps, when they are not as the game wrote them: a value that no setting can hold
// costs only its own key, a value of the wrong kind reads as before, and damaged text is set aside under a key of
// its own, five at most. Each says so in a warning that names it.
"use strict";

const assert = require("node:assert/strict");
const {test, before, after} = require("node:test");
const {phone, launch, pageAddress, patience, until, tap, eventually} = require("./support.js");

const key = "kestrelbay.settings";
const damagedPrefix = `${key}.damaged-`;
// Not a first start: the menu comes up without its notice.
const seen = '"attentionMesage": 1, "musicTimeGiris": 1, "GrafikAyar": 2, "Quality": 2';

let browser;
before(async () => {
  browser = await launch(["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"]);
});
after(async () => browser?.close());

// A phone whose page finds these keys kept when it first starts, and what the page warns of.
async function openWithKept(kept) {
  const origin = pageAddress().replace(/\/$/, "");
  const localStorage = Object.entries(kept).map(([name, value]) => ({name, value}));
  const context = await browser.newContext({...phone, storageState: {cookies: [], origins: [{origin, localStorage}]}});
  const warnings = [];
  const errors = [];
  context.on("console", message => {
    if (message.type() === "warning") warnings.push(message.text());
    if (message.type() === "error") errors.push(message.text());
  });
  const page = await context.newPage();
  page.on("pageerror", error => errors.push(error.message));
  await page.goto(pageAddress());
  await menuIsUp(page);
  return {context, page, touch: await context.newCDPSession(page), warnings, errors};
}

async function menuIsUp(page) {
  await page.waitForSelector("#loading", {state: "detached", timeout: patience});
  await until(page, "scene", 0);
}

const kept = (page, name = key) => page.evaluate(asked => localStorage.getItem(asked), name);
const damagedCopies = page =>
  page.evaluate(prefix => Object.keys(localStorage).filter(name => name.startsWith(prefix)).sort(), damagedPrefix);

test("a value that no setting can hold costs only its own key, and one of the wrong kind reads as before", async () => {
  const held = await openWithKept({[key]: `{${seen}, "mainGameVolume": "loud", "mainMusicVolume": 1e39}`});
  const {page} = held;
  await tap(held, "SettingsButton");
  assert.equal(await until(page, "slider:VolumeSlider"), 0);
  assert.equal(await until(page, "slider:MusicSlider"), 0);
  for (const name of ["mainGameVolume", "mainMusicVolume"]) {
    assert.equal(held.warnings.filter(line => line.includes(`"${name}"`)).length, 1, held.warnings.join("\n"));
  }

  // A change is saved without the bad key, and the next start keeps the rest.
  const before = await kept(page);
  await tap(held, "VolumeSlider", 0.5);
  const volume = await until(page, "slider:VolumeSlider");
  await eventually(async () => (await kept(page)) !== before);
  const saved = JSON.parse(await kept(page));
  assert.ok(!("mainMusicVolume" in saved), await kept(page));
  assert.equal(saved.GrafikAyar, 2);
  await page.reload();
  await menuIsUp(page);
  await tap(held, "SettingsButton");
  assert.equal(await until(page, "slider:VolumeSlider"), volume);

  assert.deepEqual(held.errors, []);
  assert.deepEqual(await damagedCopies(page), []);
  await held.context.close();
});

test("each damaged text is set aside under a key of its own, and only the newest five are kept", async () => {
  const older = {};
  for (let day = 1; day <= 5; ++day) older[`${damagedPrefix}2026010${day}T120000.000000Z`] = `older ${day}`;
  const held = await openWithKept({...older, [key]: `{${seen}, "mainGameVolume": 0.5`});
  const {page} = held;

  const copies = await damagedCopies(page);
  assert.deepEqual(copies.slice(0, 4), Object.keys(older).slice(1));
  assert.equal(copies.length, 5);
  assert.equal(await kept(page, copies[4]), `{${seen}, "mainGameVolume": 0.5`);
  assert.equal(held.warnings.filter(line => line.includes("damaged")).length, 1, held.warnings.join("\n"));
  assert.deepEqual(held.errors, []);
  await held.context.close();
});
