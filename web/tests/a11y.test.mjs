// An accessibility audit (axe-core) of every screen, box and advert the app shows, on the phone
// and on the desktop, in light and dark: no violations at all.

import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { openApp, useSite } from "./harness.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const site = useSite();

/** The audit's violations, each with the elements it found. @param {import("playwright-core").Page} page */
async function violations(page) {
  // Evaluated through the driver, which the page's content security policy does not stop.
  await page.evaluate(axeSource);
  const results = await page.evaluate(() => /** @type {any} */ (window).axe.run(document, { resultTypes: ["violations"] }));
  return results.violations.map((/** @type {any} */ v) => `${v.id}: ${v.help} at ${v.nodes.map((/** @type {any} */ n) => n.target.join(" ")).join(", ")}`);
}

for (const kind of /** @type {const} */ (["phone", "desktop"])) {
  for (const colorScheme of /** @type {const} */ (["light", "dark"])) {
    describe(`on a ${kind}, ${colorScheme}`, () => {
      test("every screen, the message box, the about screen and the adverts pass the audit", async () => {
        const { app, page, close } = await openApp(site.browser, site.url, kind, { clock: true, colorScheme });
        await page.clock.runFor(2_000); // the banner
        /** @type {Record<string, string[]>} */
        const found = {};
        const audit = async (/** @type {string} */ screen) => {
          found[screen] = await violations(page);
        };
        await audit("start");
        await app.press("About us");
        await audit("about");
        await app.press("Close");
        await app.press("Build an encounter");
        await audit("form");
        await app.press("Generate encounter");
        await page.getByRole("alertdialog").waitFor();
        await audit("message box");
        await app.press("OK");
        await app.field("Party size").fill("4");
        await app.field("Party level").fill("3");
        await app.field("Difficulty").selectOption({ index: 2 });
        await app.press("Generate encounter");
        await app.button("Generate again").waitFor();
        await audit("results");
        await page.clock.runFor(180_000);
        await page.getByRole("dialog", { name: "Advertisement" }).waitFor();
        await audit("full-screen advert");
        await app.press("Close");
        await app.press("Back to the form");
        await app.press("Back to start");
        await app.press("Quit");
        await audit("after quitting");
        assert.deepEqual(Object.entries(found).filter(([, list]) => list.length > 0), [], "no violations");
        await close();
      });
    });
  }
}
