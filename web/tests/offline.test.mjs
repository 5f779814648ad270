// Installable and offline: the manifest and its icons, a reload with the network off served by
// the service worker, and a new build that replaces the old one whole on the next load.

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launch, openApp, serveSite } from "./harness.mjs";

let browser;
let first;
let second;
before(async () => {
  browser = await launch();
  first = await serveSite("offline-first");
  // The same sources built again with a stamp: a new version, with a new hash.
  second = await serveSite("offline-next", "next");
  assert.notEqual(first.site.build, second.site.build);
});
after(async () => {
  await browser?.close();
  await first?.close();
  await second?.close();
});

/** @param {import("playwright-core").Page} page */
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

/** Waits up to 15 s for `check` to hold. @param {() => Promise<boolean>} check @param {string} what */
async function until(check, what) {
  for (const start = Date.now(); !(await check()); ) {
    if (Date.now() - start > 15_000) assert.fail(`waited in vain for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

/** The build of the page, and the builds of every file it loaded. @param {import("playwright-core").Page} page */
function builds(page) {
  return page.evaluate(() => ({
    page: document.documentElement.dataset.build,
    files: [...new Set(performance.getEntriesByType("resource").map((entry) => /\/app-([0-9a-f]+)\//.exec(entry.name)?.[1] ?? entry.name))],
  }));
}

test("the manifest makes the app installable: its name, start, display, colours and icons", async () => {
  const { page, close } = await openApp(browser, first.url, "phone");
  const href = await page.locator('link[rel="manifest"]').getAttribute("href");
  const manifestUrl = new URL(/** @type {string} */ (href), first.url);
  const manifest = await (await page.request.get(manifestUrl.href)).json();
  assert.equal(manifest.name, "Encounter Builder");
  assert.equal(manifest.display, "standalone");
  assert.equal(new URL(manifest.start_url, manifestUrl).href, first.url);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  const sizes = [];
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, manifestUrl).href);
    assert.equal(response.headers()["content-type"], "image/png");
    const png = await response.body();
    assert.equal(png.subarray(1, 4).toString(), "PNG");
    sizes.push(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)} ${icon.purpose}`);
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes);
  }
  assert.deepEqual(sizes, ["192x192 any", "512x512 any", "512x512 maskable"]);
  await close();
});

test("after the first visit the app starts and works with the network off", async () => {
  const { page, context, app, close } = await openApp(browser, first.url, "phone");
  await controlled(page);
  await context.setOffline(true);
  /** @type {string[]} */
  const fromNetwork = [];
  page.on("response", (response) => {
    if (!response.fromServiceWorker()) fromNetwork.push(response.url());
  });
  await page.reload();
  await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  assert.deepEqual(fromNetwork, [], "every file came from the service worker");
  await app.press("Build an encounter");
  await app.field("Party size").fill("4");
  await app.field("Party level").fill("2");
  await app.field("Difficulty").selectOption({ index: 2 });
  await app.press("Generate encounter");
  assert.deepEqual((await app.screenTexts()).slice(0, 3), ["APL: 2", "CR: 2", "XP: 600"]);
  await app.screenshot("offline-results");
  await context.setOffline(false);
  await close();
});

test("a new build replaces the old one on the next load, whole, and the old one's cache goes", async () => {
  const { page, close } = await openApp(browser, first.url, "desktop");
  await controlled(page);
  const old = first.site.build;
  const next = second.site.build;
  assert.deepEqual(await builds(page), { page: old, files: [old] });

  // The host now has the new build.
  first.setRoot(second.site.out);
  await page.reload();
  await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  assert.deepEqual(await builds(page), { page: old, files: [old] }, "this load is the old build, all of it");
  await until(async () => {
    const keys = await page.evaluate(() => caches.keys());
    return keys.length === 1 && keys[0] === `encounter-builder-${next}`;
  }, "the new build's cache, alone");

  await page.reload();
  await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  assert.deepEqual(await builds(page), { page: next, files: [next] }, "the next load is the new build, all of it");
  assert.equal(await page.locator('meta[name="build-stamp"]').getAttribute("content"), "next");
  await close();
  first.setRoot(first.site.out);
});
