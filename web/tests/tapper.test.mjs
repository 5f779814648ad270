// A random person at the page: taps and clicks on whatever is in sight (under a box or the
// advert too, where nothing may happen), types and pastes any text into the fields (emoji, huge
// numbers, other scripts' digits, blanks, thousands of characters), picks options, ticks, presses
// keys and lets minutes pass, for a few thousand events. After every few events the page must
// show one screen and only modal boxes; at the end it must still do a whole request. Any page
// error or console error fails the run. EB_TAPPER_SEED repeats a run; EB_TAPPER_EVENTS sets its
// length per viewport.

import { test } from "node:test";
import assert from "node:assert/strict";
import { openApp, useSite } from "./harness.mjs";

const seed = Number(process.env.EB_TAPPER_SEED ?? 20261230);
const events = Number(process.env.EB_TAPPER_EVENTS ?? 1500);

const texts = [
  "", "4", " 7 ", "+3", "-1", "\u22122", "0005", "2147483647", "2147483648", "-2147483649",
  "99999999999999999999999999", "1e3", "3.5", "1,000", "\u{1F409}", "\u{1F469}\u200D\u{1F469}\u200D\u{1F467} 12",
  "\u0663", "\t5\n", "abc", "\u3000", "9".repeat(5000), "<b>4</b>", "'; --", "\u202E12",
];

/** A small seeded random source (mulberry32). @param {number} state */
function random(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const site = useSite();

/**
 * Picks the `pick`-th share of the controls in sight, brings it into view and says where it is.
 * @param {number} pick a number in [0, 1)
 */
function target(pick) {
  const controls = [...document.querySelectorAll("button, input, select")].filter((c) => c.getClientRects().length > 0);
  if (controls.length === 0) return null;
  const control = /** @type {HTMLElement} */ (controls[Math.floor(pick * controls.length)]);
  control.scrollIntoView({ block: "nearest" });
  const box = control.getBoundingClientRect();
  const kind = control instanceof HTMLSelectElement ? "select" : control instanceof HTMLInputElement ? control.type : "button";
  const options = control instanceof HTMLSelectElement ? control.options.length : 0;
  // What lies under the advert or a box, or on a screen out of sight, takes no pick, only taps.
  const modals = [...document.querySelectorAll("dialog")].filter((dialog) => dialog.matches(":modal"));
  const top = modals.at(-1);
  const reachable = !control.closest("[inert]") && (!top || top.contains(control));
  return { kind, options, reachable, id: control.id, x: box.left + box.width / 2, y: box.top + box.height / 2 };
}

/** What must hold whatever was done: one screen in sight, and every open box modal. */
function pageIsWhole() {
  const screens = document.querySelectorAll("form.screen:not([hidden])").length;
  const open = [...document.querySelectorAll("dialog[open]")];
  return { screens, modal: open.every((dialog) => dialog.matches(":modal")) };
}

for (const kind of /** @type {const} */ (["phone", "desktop"])) {
  test(`${events} random events on a ${kind} (seed ${seed})`, async () => {
    const { app, page, context, close } = await openApp(site.browser, site.url, kind, { clock: true });
    // The store link opens a tab over the app's; the person closes it and comes back.
    context.on("page", (tab) => tab.close().then(() => page.bringToFront()));
    const next = random(seed + (kind === "phone" ? 0 : 1));
    const choose = (/** @type {any[]} */ list) => list[Math.floor(next() * list.length)];
    const done = [];
    for (let event = 0; event < events; ++event) {
      const roll = next();
      const spot = await page.evaluate(target, next());
      let what = "nothing in sight";
      if (roll < 0.03) {
        const seconds = choose([0.2, 1, 5, 60, 181]);
        await page.clock.runFor(seconds * 1000);
        what = `${seconds} s pass`;
      } else if (roll < 0.1) {
        const key = choose(["Escape", "Enter", "Tab", "Shift+Tab", "Space", "ArrowDown"]);
        await page.keyboard.press(key);
        what = `key ${key}`;
      } else if (roll < 0.13) {
        await page.mouse.wheel(0, choose([-600, 300, 1200]));
        what = "scroll";
      } else if (spot?.kind === "select" && spot.reachable) {
        // A list is picked from, as its native picker does (a tap would leave the picker open).
        const option = Math.floor(next() * spot.options);
        await page.locator(`[id="${spot.id}"]`).selectOption({ index: option }, { timeout: 300 }).catch(() => {});
        what = `pick ${option} in ${spot.id}`;
      } else if (spot) {
        if (kind === "phone") await page.touchscreen.tap(spot.x, spot.y);
        else await page.mouse.click(spot.x, spot.y);
        what = `${kind === "phone" ? "tap" : "click"} ${spot.kind} ${spot.id}`;
        if (spot.kind === "text" && next() < 0.8) {
          const text = choose(texts);
          if (next() < 0.3) await page.keyboard.press("ControlOrMeta+A");
          if (next() < 0.5 || text.length > 40) await page.keyboard.insertText(text);
          else await page.keyboard.type(text);
          if (next() < 0.2) await page.keyboard.press("Enter");
          what += ` and enter ${JSON.stringify(text.slice(0, 12))}${text.length > 12 ? `… (${text.length})` : ""}`;
        }
      }
      done.push(what);
      if (event % 25 === 24 || event === events - 1) {
        assert.deepEqual(await page.evaluate(pageIsWhole), { screens: 1, modal: true }, `after ${done.slice(-8).join("; ")}`);
      }
    }

    // The page still answers: out of whatever it came to, a whole request.
    for (let step = 0; step < 12; ++step) {
      const top = await page.evaluate(() => {
        if (document.querySelector("dialog.advert[open]")) return "advert";
        if (document.querySelector("dialog.box[open]")) return "box";
        return document.querySelector("form.screen:not([hidden])")?.getAttribute("data-name") ?? "none";
      });
      if (top === "canvasEncounter") break;
      const way = { advert: "Close", box: "OK", canvasInicio: "Build an encounter", canvasAboutUs: "Close", canvasResultadosEncuentros: "Back to the form" }[top];
      assert.ok(way, `a way on from ${top}`);
      await app.press(/** @type {string} */ (way));
    }
    await app.press("Clear the form");
    for (const box of await page.getByRole("checkbox").all()) await box.check();
   
    await app.field("Party size").fill("4");
    await app.field("Party level").fill("5");
    await app.field("Difficulty").selectOption({ index: 3 });
    await app.press("Generate encounter");
    await app.button("Generate again").waitFor();
    assert.deepEqual((await app.screenTexts()).slice(0, 3), ["APL: 5", "CR: 6", "XP: 2400"]);
    await app.screenshot("after-tapper");
    await close();
  });
}
