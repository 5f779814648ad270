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

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import ts from "typescript";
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
    const source = readFileSync(join(web, "src", name), "utf8");
    assets.set(name, Buffer.from(withoutComments(source)));
    for (const [, imported] of String(source).matchAll(/^import\s[^;]*?from\s+"\.\/([\w-]+\.js)";/gms)) {
      if (!assets.has(imported)) pending.push(imported);
    }
  }
  assets.set("manifest.webmanifest", readFileSync(join(web, "manifest.webmanifest")));
  for (const [name, bytes] of icons()) assets.set(name, bytes);

  // The styles go into the page itself, and so does the start screen, drawn from the app's own
  // picture of it: on a slow network the page is drawn as soon as it has arrived, before the
  // scripts and the module do, and the module then takes the screen over as it stands.
  const style = `\n${readFileSync(join(web, "app.css"), "utf8").replace(/\/\*[\s\S]*?\*\//g, "").replace(/\n{2,}/g, "\n")}`;
  const styleHash = `'sha256-${createHash("sha256").update(style).digest("base64")}'`;
  const startPicture = JSON.parse(
    execFileSync("node", ["--no-experimental-fetch", join(moduleDir, "web_start_picture.js")], { encoding: "utf8" }),
  );
  const page = readFileSync(join(web, "index.html"), "utf8")
    .replace("%STYLE_HASH%", () => styleHash)
    .replace("%STYLE%", () => `<style>${style}</style>`)
    .replace("%START_SCREEN%", () => startScreen(startPicture));
  const worker = withoutComments(readFileSync(join(web, "sw.js"), "utf8"));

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

/**
 * The script as it runs, without its comments (the types in them are for the checker): the
 * TypeScript compiler prints it back, so nothing else in it changes.
 * @param {string} source
 */
function withoutComments(source) {
  return ts.transpileModule(source, {
    compilerOptions: { target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.ESNext, removeComments: true, allowJs: true },
  }).outputText;
}

/** @param {string} text */
const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c] ?? c);

/**
 * The first screen of the picture as the page's renderer (src/render.js) draws it, element for
 * element, so that it takes the screen over without a change.
 * @param {{panels: {id: string, name: string, dialog: boolean, submit: string | null, items: {kind: string, id: string, text?: string, caption?: string}[]}[]}} picture
 */
function startScreen(picture) {
  const panel = picture.panels[0];
  if (!panel || panel.dialog || picture.panels.length !== 1) throw new Error("the app does not start on one screen");
  const heading = panel.items.find((item) => item.kind === "heading");
  const items = panel.items.map((item) => {
    const id = escape(`eb-${item.id}`);
    switch (item.kind) {
      case "heading":
        return `<h1 tabindex="-1" id="${id}">${escape(item.text ?? "")}</h1>`;
      case "text":
        return `<p id="${id}">${escape(item.text ?? "")}</p>`;
      case "button":
        return `<button data-id="${escape(item.id)}" id="${id}" type="${item.id === panel.submit ? "submit" : "button"}">${escape(item.caption ?? "")}</button>`;
      default:
        throw new Error(`the start screen has a ${item.kind}, which the page does not draw ahead of the app`);
    }
  });
  return [
    `<form class="screen" novalidate data-panel="${escape(panel.id)}" data-name="${escape(panel.name)}" tabindex="-1"${heading ? ` aria-labelledby="${escape(`eb-${heading.id}`)}"` : ""}>`,
    `<h1 class="visually-hidden" tabindex="-1"${heading ? " hidden" : ""}>Encounter Builder</h1>`,
    `<div class="panel-body">${items.join("")}</div>`,
    "</form>",
  ].join("");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { module: { type: "string" }, out: { type: "string" }, stamp: { type: "string" } } });
  const site = buildSite(values);
  console.log(`site: ${site.out} (build ${site.build}, ${site.files.length} files)`);
}
