// What the browser tests share: Debian's Chromium driven by playwright-core, the built site on a
// local server, the two viewports, and a page that records every page error and console error
// so that each test can end by checking there were none.

import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, rmSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { buildSite } from "../tools/build-site.mjs";
import { startServer } from "../tools/serve.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const screenshots = join(repo, "build/web-screenshots");

/** The phone and the desktop every test runs at. */
export const viewports = {
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
  desktop: { viewport: { width: 1280, height: 800 } },
};

/** Chromium: $CHROMIUM, else chromium on the PATH, else Debian's. */
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    return "/usr/bin/chromium";
  }
}

export function launch() {
  const executablePath = chromiumPath();
  assert.ok(existsSync(executablePath), `no Chromium at ${executablePath} (set CHROMIUM)`);
  return chromium.launch({
    executablePath,
    headless: true,
    // The sandbox needs a user that is not root.
    chromiumSandbox: process.getuid?.() !== 0,
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

/**
 * The browser and the served site that the tests of one file share: started before the first test
 * and closed after the last.
 * @returns {{browser: import("playwright-core").Browser, url: string}}
 */
export function useSite() {
  /** @type {import("playwright-core").Browser | undefined} */
  let browser;
  /** @type {Awaited<ReturnType<typeof serveSite>> | undefined} */
  let server;
  before(async () => {
    browser = await launch();
    server = await serveSite();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get browser() {
      if (!browser) throw new Error("the browser starts before the tests");
      return browser;
    },
    get url() {
      if (!server) throw new Error("the site is served before the tests");
      return server.url;
    },
  };
}

/** Builds the site into build/web-test/NAME and serves it; `stamp` makes a different build. */
export async function serveSite(name = `site-${process.pid}`, stamp = undefined) {
  const site = buildSite({ out: join(repo, "build/web-test", name), stamp });
  const server = await startServer({ root: site.out, port: 0 });
  return {
    ...server,
    site,
    async close() {
      await server.close();
      rmSync(site.out, { recursive: true, force: true });
    },
  };
}

/**
 * A fresh context and page on the site, with every page error and console error recorded; any
 * address off the site answers with a stand-in page, so nothing leaves the machine.
 * @param {import("playwright-core").Browser} browser
 * @param {string} url
 * @param {keyof typeof viewports} kind
 * @param {{clock?: boolean, colorScheme?: "light" | "dark", width?: number, watchTimers?: boolean}} [options]
 *   clock: the page's clock runs by hand (page.clock); watchTimers: the page counts its timers
 *   and animation frames (window.ebTimers)
 */
export async function openApp(browser, url, kind, options = {}) {
  const settings = { ...viewports[kind] };
  if (options.width) settings.viewport = { ...settings.viewport, width: options.width };
  const context = await browser.newContext({ ...settings, colorScheme: options.colorScheme ?? "light" });
  await context.route(
    (address) => !address.href.startsWith(url),
    (route) => route.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><title>Elsewhere</title>" }),
  );
  const page = await context.newPage();
  /** @type {string[]} */
  const errors = [];
  /** @type {string[]} */
  const logs = [];
  page.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(`console error: ${message.text()}`);
    else logs.push(message.text());
  });
  if (options.clock) await page.clock.install();
  if (options.watchTimers) await page.addInitScript(watchTimers);
  await page.goto(url);
  await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  const app = new AppPage(page, kind);
  return {
    context,
    page,
    app,
    errors,
    logs,
    async close() {
      await context.close();
      assert.deepEqual(errors, [], "no page error and no console error");
    },
  };
}

/** Counts every timer and animation frame the page asks for, and keeps the timers still pending. */
function watchTimers() {
  const setTimer = window.setTimeout;
  const clearTimer = window.clearTimeout;
  const frame = window.requestAnimationFrame;
  const watch = { timers: 0, frames: 0, pending: new Set() };
  /** @type {any} */ (window).ebTimers = watch;
  window.setTimeout = /** @type {any} */ (
    (/** @type {Function} */ callback, /** @type {number} */ delay, /** @type {any[]} */ ...rest) => {
      ++watch.timers;
      const id = setTimer(() => {
        watch.pending.delete(id);
        callback(...rest);
      }, delay);
      watch.pending.add(id);
      return id;
    }
  );
  window.clearTimeout = (id) => {
    watch.pending.delete(id);
    clearTimer(id);
  };
  window.requestAnimationFrame = (callback) => (++watch.frames, frame(callback));
}

/** The app's controls as a user finds them, tapped on the phone and clicked on the desktop. */
export class AppPage {
  /** @param {import("playwright-core").Page} page @param {keyof typeof viewports} kind */
  constructor(page, kind) {
    this.page = page;
    this.kind = kind;
  }

  /** @param {import("playwright-core").Locator} locator */
  async hit(locator) {
    if (this.kind === "phone") await locator.tap();
    else await locator.click();
  }

  /** @param {string} name */
  button(name) {
    return this.page.getByRole("button", { name, exact: true });
  }

  /** @param {string} name */
  async press(name) {
    await this.hit(this.button(name));
  }

  /** @param {string} label */
  field(label) {
    return this.page.getByLabel(label, { exact: true });
  }

  /** The texts of the list's options. @param {string} label */
  options(label) {
    return this.field(label).evaluate((select) => [.../** @type {HTMLSelectElement} */ (select).options].map((o) => o.text));
  }

  /** The source books' ticks, by code. */
  ticks() {
    return this.page
      .getByRole("group", { name: "Source books" })
      .getByRole("checkbox")
      .evaluateAll((boxes) => Object.fromEntries(boxes.map((b) => [b.parentElement?.textContent ?? "", /** @type {HTMLInputElement} */ (b).checked])));
  }

  /** The texts of the screen in sight, in order (its lines and cards). */
  screenTexts() {
    return this.page.locator("form.screen:not([hidden]) p").allTextContents();
  }

  /** Each card's lines. */
  cards() {
    return this.page.locator("form.screen:not([hidden]) li.card").evaluateAll((cards) => cards.map((card) => [...card.querySelectorAll("p")].map((p) => p.textContent ?? "")));
  }

  /**
   * The whole page, or, while a modal dialog is open, the screen as the user sees it: a dialog's
   * backdrop covers the viewport, not the page below it.
   * @param {string} name
   */
  async screenshot(name) {
    mkdirSync(screenshots, { recursive: true });
    const modal = (await this.page.locator("dialog[open]").count()) > 0;
    await this.page.screenshot({ path: join(screenshots, `${this.kind}-${name}.png`), fullPage: !modal });
  }
}
