// Builds the static site: the page, its scripts, styles, manifest and icons, and the app's
// module, into one folder ready for any static host.
//
//   node tools/build-site.mjs [--module DIR] [--out DIR] [--stamp TEXT]
//
// DIR holds encounter-builder.js and .wasm (the web preset's build/web/src/web by default); the
// site goes to build/site. Every file but index.html and sw.js goes into app-<hash>/, where the
// hash is of the whole build's content, and sw.js lists them all under that name (see sw.js for
// why). --stamp adds a text to the page's build, to make a second, different build of the same
// sources (the tests' new version).

import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { icons } from "./icons.mjs";

const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const repo = resolve(web, "..");

/** @param {{module?: string, out?: string, stamp?: string}} options */
export function buildSite(options = {}) {
  const moduleDir = resolve(options.module ?? join(repo, "build/web/src/web"));
  const out = resolve(options.out ?? join(repo, "build/site"));

  /** @type {Map<string, Buffer>} the files of app-<hash>/, by name */
  const assets = new Map();
  for (const name of ["encounter-builder.js", "encounter-builder.wasm"]) {
    assets.set(name, readFileSync(join(moduleDir, name)));
  }
  // The page's modules: those main.js reaches through its imports (a module of types only is left out).
  const pending = ["main.js"];
  while (pending.length > 0) {
    const name = /** @type {string} */ (pending.pop());
    if (assets.has(name)) continue;
    const source = readFileSync(join(web, "src", name));
    assets.set(name, source);
    for (const [, imported] of String(source).matchAll(/^import\s[^;]*?from\s+"\.\/([\w-]+\.js)";/gms)) {
      if (!assets.has(imported)) pending.push(imported);
    }
  }
  assets.set("app.css", readFileSync(join(web, "app.css")));
  assets.set("manifest.webmanifest", readFileSync(join(web, "manifest.webmanifest")));
  for (const [name, bytes] of icons()) assets.set(name, bytes);

  const page = readFileSync(join(web, "index.html"), "utf8");
  const worker = readFileSync(join(web, "sw.js"), "utf8");

  const hash = createHash("sha256");
  for (const name of [...assets.keys()].sort()) hash.update(name).update("\0").update(assets.get(name) ?? "").update("\0");
  hash.update(page).update("\0").update(worker).update("\0").update(options.stamp ?? "");
  const build = hash.digest("hex").slice(0, 12);
  const folder = `app-${build}`;

  let html = page.replaceAll("%BUILD%", build).replaceAll("%ASSETS%", folder);
  if (options.stamp) html = html.replace("</head>", `<meta name="build-stamp" content="${options.stamp}">\n</head>`);
  for (const match of html.matchAll(/(?:href|src)="(app-[^"]+)"/g)) {
    if (!assets.has(match[1].slice(folder.length + 1))) throw new Error(`index.html names ${match[1]}, which the build lacks`);
  }

  const files = ["./", ...[...assets.keys()].sort().map((name) => `${folder}/${name}`)];
  const buildLine = /^const build = .*$/m;
  if (!buildLine.test(worker)) throw new Error("sw.js has no build line");
  const sw = worker.replace(buildLine, `const build = ${JSON.stringify({ name: build, files })};`);

  rmSync(out, { recursive: true, force: true });
  mkdirSync(join(out, folder), { recursive: true });
  for (const [name, bytes] of assets) writeFileSync(join(out, folder, name), bytes);
  writeFileSync(join(out, "index.html"), html);
  writeFileSync(join(out, "sw.js"), sw);
  return { out, build, files: ["index.html", "sw.js", ...files.slice(1)] };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { module: { type: "string" }, out: { type: "string" }, stamp: { type: "string" } } });
  const site = buildSite(values);
  console.log(`site: ${site.out} (build ${site.build}, ${site.files.length} files)`);
}
