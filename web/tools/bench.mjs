// The site's size and speed in Chromium, and one request's time in WebAssembly against native.
//
//   node tools/bench.mjs --native PROGRAM --wasm PROGRAM.js      (./dev web bench runs it)
//
// - Size: every byte the page loads on a first visit, as it travels (gzip), file by file.
// - Start: the start screen drawn (its largest paint) with the CPU throttled 4x and a slow 4G
//   network, on a first visit and on a visit the service worker serves.
// - Generate: from the press to the cards drawn on screen (the frame after them), CPU 4x.
// - Layout shift: the page's cumulative layout shift over a start and a request.
// - WebAssembly against native: the median of one request through the page's way into the app,
//   the same program built both ways (web_request_median), in the same run.
// The summary goes to build/web-bench/summary.txt.

import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { launch } from "../tests/harness.mjs";
import { startServer } from "./serve.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const { values } = parseArgs({
  options: { native: { type: "string" }, wasm: { type: "string" }, site: { type: "string" }, runs: { type: "string" } },
});
const site = resolve(values.site ?? join(repo, "build/site"));
const runs = Number(values.runs ?? 15);

// Lighthouse's mobile profile, as DevTools throttles it: "slow 4G" (562.5 ms a request,
// 1.47 Mbit/s down, 675 kbit/s up) on a CPU four times slower.
const slow4g = { offline: false, latency: 562.5, downloadThroughput: (1474.56 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 };
const cpuSlowdown = 4;

/** @param {number[]} values */
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (/** @type {number} */ bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (/** @type {number} */ value) => `${value.toFixed(value < 10 ? 2 : 0)} ms`;

/** Records the page's largest paint and layout shifts from its first moment. */
function observePaints() {
  const seen = { lcp: 0, cls: 0 };
  /** @type {any} */ (window).ebBench = seen;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) seen.lcp = /** @type {any} */ (entry).renderTime || entry.startTime;
  }).observe({ type: "largest-contentful-paint", buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of /** @type {any[]} */ (list.getEntries())) if (!entry.hadRecentInput) seen.cls += entry.value;
  }).observe({ type: "layout-shift", buffered: true });
}

/** @param {import("playwright-core").Page} page */
async function startScreen(page) {
  await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  await page.waitForFunction(() => performance.getEntriesByName("eb:ready").length > 0, null, { timeout: 60_000 });
  // The frame that drew it has been painted once the next task after the next frame runs.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  return page.evaluate(() => ({
    lcp: /** @type {any} */ (window).ebBench.lcp,
    ready: performance.getEntriesByName("eb:ready")[0]?.startTime ?? NaN,
  }));
}

const browser = await launch();
const chromium = browser.version();
const server = await startServer({ root: site, port: 0 });
const lines = [];
const say = (/** @type {string} */ line = "") => {
  lines.push(line);
  console.log(line);
};

try {
  // --- size: a first visit, nothing cached --------------------------------------------
  {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    /** @type {Map<string, string>} */
    const urls = new Map();
    /** @type {Map<string, number>} */
    const bytes = new Map();
    cdp.on("Network.responseReceived", (event) => urls.set(event.requestId, event.response.url));
    cdp.on("Network.loadingFinished", (event) => bytes.set(event.requestId, event.encodedDataLength));
    await page.goto(server.url);
    await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.waitForTimeout(2000); // the banner, the favicon
    const files = [...bytes].map(([id, size]) => ({ url: (urls.get(id) ?? id).replace(server.url, "/"), size }));
    // The service worker then keeps the whole build: sw.js, and the files the page did not load
    // (the manifest and the larger icons), as the server sends them.
    const worker = readFileSync(join(site, "sw.js"), "utf8");
    const build = JSON.parse(/^const build = (.*);$/m.exec(worker)?.[1] ?? "{}");
    const loaded = new Set(files.map((file) => file.url));
    for (const file of ["sw.js", ...build.files.filter((/** @type {string} */ f) => f !== "./")]) {
      if (loaded.has(`/${file}`)) continue;
      const body = readFileSync(join(site, file));
      files.push({ url: `/${file} (service worker)`, size: file.endsWith(".png") ? body.length : gzipSync(body, { level: 9 }).length });
    }
    const total = files.reduce((sum, file) => sum + file.size, 0);
    say(`Everything a first visit loads, as it travels (gzip): ${kb(total)} in ${files.length} files`);
    for (const file of files.sort((a, b) => b.size - a.size)) say(`  ${kb(file.size).padStart(9)}  ${file.url.replace(/app-[0-9a-f]+\//, "app-…/")}`);
    await context.close();
  }

  // --- start, throttled: a first visit, then one the service worker serves ------------
  {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    await context.addInitScript(observePaints);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    await cdp.send("Network.emulateNetworkConditions", slow4g);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
    await page.goto(server.url);
    const cold = await startScreen(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
    /** @type {{lcp: number, ready: number}[]} */
    const warm = [];
    for (let i = 0; i < 5; ++i) {
      await page.reload();
      warm.push(await startScreen(page));
    }
    say();
    say(`Start screen drawn (largest paint), CPU ${cpuSlowdown}x slower, slow 4G (${slow4g.latency} ms a request, 1.47 Mbit/s):`);
    say(`  first visit:                      ${ms(cold.lcp)}  (the app running: ${ms(cold.ready)})`);
    say(`  from the service worker (median): ${ms(median(warm.map((w) => w.lcp)))}  (the app running: ${ms(median(warm.map((w) => w.ready)))})`);

    // --- generate to the cards drawn, and the layout shift of it all ------------------
    await page.getByRole("button", { name: "Build an encounter" }).click();
    await page.getByLabel("Party size", { exact: true }).fill("4");
    await page.getByLabel("Party level", { exact: true }).fill("5");
    await page.getByLabel("Largest number of enemies", { exact: true }).fill("8");
    await page.getByLabel("Difficulty", { exact: true }).selectOption({ index: 2 });
    const times = await page.evaluate(async (count) => {
      const button = (/** @type {string} */ name) =>
        /** @type {HTMLButtonElement} */ ([...document.querySelectorAll("form:not([hidden]) button")].find((b) => b.textContent === name));
      const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
      const result = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        button("Generate encounter").click();
        if (!document.querySelector("form:not([hidden]) li.card")) throw new Error("no cards after Generate");
        await painted();
        result.push(performance.now() - start);
        button("Back to the form").click();
        await painted();
      }
      return result;
    }, runs);
    const cls = await page.evaluate(() => /** @type {any} */ (window).ebBench.cls);
    say();
    say(`Generate to the cards drawn, CPU ${cpuSlowdown}x slower: median ${ms(median(times))}, the first ${ms(times[0])}, slowest ${ms(Math.max(...times))} (${times.length} requests)`);
    say(`Cumulative layout shift over the starts and requests: ${cls.toFixed(3)}`);
    await context.close();
  }

  // --- one request, WebAssembly against native ------------------------------------------
  if (values.native && values.wasm) {
    // On a shared machine one run can be slowed by others: three of each, taken in turn, and
    // each side's quickest median.
    /** @type {{press_us: number, press_and_picture_us: number}[]} */
    const natives = [];
    /** @type {{press_us: number, press_and_picture_us: number}[]} */
    const wasms = [];
    for (let round = 0; round < 3; ++round) {
      natives.push(JSON.parse(execFileSync(values.native, ["3000"], { encoding: "utf8" })));
      wasms.push(JSON.parse(execFileSync("node", ["--no-experimental-fetch", values.wasm, "3000"], { encoding: "utf8" })));
    }
    const best = (/** @type {{press_us: number, press_and_picture_us: number}[]} */ list) => ({
      press_us: Math.min(...list.map((r) => r.press_us)),
      press_and_picture_us: Math.min(...list.map((r) => r.press_and_picture_us)),
    });
    const native = best(natives);
    const wasm = best(wasms);
    say();
    say("One request through the page's way into the app (web_request_median: 3000 runs a median, the best of 3 medians):");
    say(`  native:                ${native.press_us.toFixed(1)} µs; with the picture the page draws: ${native.press_and_picture_us.toFixed(1)} µs`);
    say(`  WebAssembly (node ${process.versions.node}): ${wasm.press_us.toFixed(1)} µs; with the picture: ${wasm.press_and_picture_us.toFixed(1)} µs`);
    say(`  WebAssembly / native:  ${(wasm.press_us / native.press_us).toFixed(2)}x; with the picture: ${(wasm.press_and_picture_us / native.press_and_picture_us).toFixed(2)}x`);
  }
} finally {
  await browser.close();
  await server.close();
}

const cpu = readFileSync("/proc/cpuinfo", "utf8").match(/model name\s*:\s*(.*)/)?.[1] ?? "unknown CPU";
const header = [
  "Made by: ./dev web bench",
  `Date: ${new Date().toISOString().slice(0, 10)}`,
  `Machine: ${cpus().length} CPUs, ${cpu}; Chromium ${chromium} headless`,
  "",
];
mkdirSync(join(repo, "build/web-bench"), { recursive: true });
writeFileSync(join(repo, "build/web-bench/summary.txt"), [...header, ...lines, ""].join("\n"));
console.log(`\n${header.join("\n")}(also in build/web-bench/summary.txt)`);
