// A small static server for the built site, on 127.0.0.1 only: the right types (a .wasm file
// must be application/wasm to compile while it loads), gzip for clients that take it, the page
// and sw.js always checked again, and the app-<hash>/ files kept for good.
//
//   node tools/serve.mjs [--root DIR] [--port N]      (or PORT=N; 8080 by default, 0 for any)

import { createServer } from "node:http";
import { readFileSync, statSync } from "node:fs";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
};

/**
 * @param {{root: string, port?: number, host?: string}} options
 * @returns {Promise<{url: string, setRoot: (root: string) => void, close: () => Promise<void>}>}
 */
export function startServer({ root, port = 8080, host = "127.0.0.1" }) {
  let base = resolve(root);
  /** @type {Map<string, {mtime: number, gzip: Buffer}>} */
  const compressed = new Map();

  const server = createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(base, path));
    let stat;
    try {
      if (!file.startsWith(base + sep)) throw new Error("outside the site");
      stat = statSync(file);
      if (!stat.isFile()) throw new Error("not a file");
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
      return;
    }
    const type = types[/** @type {keyof typeof types} */ (extname(file))] ?? "application/octet-stream";
    const lasting = path.startsWith("/app-");
    const headers = {
      "Content-Type": type,
      "Cache-Control": lasting ? "public, max-age=31536000, immutable" : "no-cache",
      "X-Content-Type-Options": "nosniff",
      Vary: "Accept-Encoding",
    };
    let body = readFileSync(file);
    if (/\bgzip\b/.test(String(request.headers["accept-encoding"] ?? "")) && type !== "image/png") {
      let entry = compressed.get(file);
      if (!entry || entry.mtime !== stat.mtimeMs) {
        entry = { mtime: stat.mtimeMs, gzip: gzipSync(body, { level: 9 }) };
        compressed.set(file, entry);
      }
      body = entry.gzip;
      headers["Content-Encoding"] = "gzip";
    }
    response.writeHead(200, { ...headers, "Content-Length": body.length });
    response.end(request.method === "HEAD" ? undefined : body);
  });

  return new Promise((resolvePromise, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const address = server.address();
      const actualPort = typeof address === "object" && address ? address.port : port;
      resolvePromise({
        url: `http://${host}:${actualPort}/`,
        setRoot: (next) => {
          base = resolve(next);
          compressed.clear();
        },
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { root: { type: "string" }, port: { type: "string" } } });
  const root = values.root ?? resolve(dirname(fileURLToPath(import.meta.url)), "../../build/site");
  const port = Number(values.port ?? process.env.PORT ?? 8080);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: not a port: ${values.port ?? process.env.PORT}`);
    process.exit(2);
  }
  const { url } = await startServer({ root, port });
  console.log(`Encounter Builder is served at ${url}  (Ctrl+C stops it)`);
}
