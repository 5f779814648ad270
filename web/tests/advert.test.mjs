// Time in the page, under the browser's own clock made to run by hand: the banner once loaded,
// the full-screen advert 180 s after start-up and 180 s after each show, closed by a tap, a
// click, Enter or Escape, and what the page does between routines (no timer spins).

import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { openApp, useSite } from "./harness.mjs";

const site = useSite();

for (const kind of /** @type {const} */ (["phone", "desktop"])) {
  describe(`on a ${kind}`, () => {
    test("the full-screen advert comes at 180 s, covers the page, and goes with its Close", async () => {
      const { app, page, close } = await openApp(site.browser, site.url, kind, { clock: true });
      const advert = page.getByRole("dialog", { name: "Advertisement" });
      const banner = page.getByRole("complementary", { name: "Advertisement" });
      await page.clock.runFor(2_000);
      await banner.waitFor();
      assert.notEqual((await banner.textContent())?.trim(), "", "the banner shows once loaded");

      await app.press("Build an encounter");
      await app.field("Party size").fill("4");
      await page.clock.runFor(175_000);
      assert.equal(await advert.isVisible(), false, "not before 180 s");
      await page.clock.runFor(4_000);
      await advert.waitFor();
      await app.screenshot("advert");
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Close", "the advert's Close takes the keyboard");
      // Nothing under the advert takes input.
      await page.keyboard.type("7");
      assert.equal(await app.field("Party size").inputValue(), "4");

      if (kind === "phone") {
        await app.press("Close");
      } else {
        await page.keyboard.press("Escape");
      }
      await advert.waitFor({ state: "hidden" });
      assert.equal(await app.field("Party size").inputValue(), "4", "the form is as it was");
      assert.equal(await banner.isVisible(), true, "the banner stays");

      // The next one comes 180 s after the last was shown.
      await page.clock.runFor(170_000);
      assert.equal(await advert.isVisible(), false);
      await page.clock.runFor(12_000);
      await advert.waitFor();
      if (kind === "phone") {
        await page.keyboard.press("Escape");
      } else {
        await app.button("Close").press("Enter");
      }
      await advert.waitFor({ state: "hidden" });
      await app.field("Party size").fill("5");
      assert.equal(await app.field("Party size").inputValue(), "5", "the form takes input again");
      await close();
    });
  });
}

test("at rest the page holds one timer, for the next routine due, and asks for no frame", async () => {
  const { page, close } = await openApp(site.browser, site.url, "desktop", { clock: true, watchTimers: true });
  await page.clock.runFor(2_000);
  // The banner and the first full-screen advert have loaded: the next routine is the end of the
  // advert cycle's 180 s wait.
  const before = await page.evaluate(() => ({ ...ebTimers, pending: ebTimers.pending.size }));
  assert.equal(before.pending, 1, "one timer waits");
  assert.equal(before.frames, 0, "no animation frame");
  await page.clock.runFor(120_000);
  const after = await page.evaluate(() => ({ ...ebTimers, pending: ebTimers.pending.size }));
  assert.deepEqual(after, before, "two minutes at rest ask for nothing");
  await close();
});

test("a tab back from the background, whose timers the browser held back, catches up at once", async () => {
  const { page, close } = await openApp(site.browser, site.url, "phone", { clock: true, watchTimers: true });
  const advert = page.getByRole("dialog", { name: "Advertisement" });
  await page.clock.runFor(2_000);
  // In the background the page's timers do not fire, while its clock runs on.
  await page.evaluate(() => {
    for (const id of ebTimers.pending) clearTimeout(id);
  });
  await page.clock.runFor(200_000);
  assert.equal(await advert.isVisible(), false, "no timer woke the page");
  await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
  await advert.waitFor();
  assert.equal(await page.evaluate(() => ebTimers.pending.size), 1, "and the next wake is set again");
  await close();
});
