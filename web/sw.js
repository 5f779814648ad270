// The service worker: it keeps every file of one build of the site in a cache named by that
// build's content hash and answers the page from it, so after the first visit the app starts
// with no network at all.
//
// A new build has a new sw.js (the build line below differs), and the browser installs it
// beside the running one. It fetches its whole build into its own cache (the page past the
// HTTP cache) and checks that the page it got is its own; then it waits until a page has loaded all of its
// files and tells it to take over (offline.js), and removes every older build's cache. Every
// file but the page itself lives in a folder named by the hash (app-<hash>/), so a page of one
// build can never be handed a file of another: the next load is the new build, whole.

/// <reference lib="webworker" />
const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

/** The build this worker serves; the site build writes this line. */
const build = { name: "dev", files: ["./"] };

const cachePrefix = "encounter-builder-";
const cacheName = cachePrefix + build.name;
const pageUrl = new URL("./", sw.location.href).href;
const files = new Set(build.files.map((file) => new URL(file, sw.location.href).href));

sw.addEventListener("install", (event) => {
  event.waitUntil(precache());
});

async function precache() {
  const cache = await caches.open(cacheName);
  await Promise.all(
    [...files].map(async (url) => {
      // A file in app-<hash>/ is that build's whatever cache holds it, so the page's own load of it
      // serves; the page itself may be any build's in a cache, so it comes from the host.
      const response = await fetch(new Request(url, { cache: url === pageUrl ? "reload" : "default" }));
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      if (url === pageUrl) {
        const page = await response.clone().text();
        if (!page.includes(`data-build="${build.name}"`)) throw new Error(`${url} is not build ${build.name}`);
      }
      await cache.put(url, response);
    }),
  );
}

sw.addEventListener("message", (event) => {
  if (event.data === "take-over") sw.skipWaiting();
});

sw.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
      }
      await sw.clients.claim();
    })(),
  );
});

sw.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  url.hash = "";
  // Any load of the page itself (a start from the home screen adds its own query) is this build's page.
  const isPage = request.mode === "navigate" && (url.href === pageUrl || url.href.startsWith(`${pageUrl}?`) || url.href === `${pageUrl}index.html`);
  const key = isPage ? pageUrl : url.href;
  if (!files.has(key)) return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(key))
      .then((cached) => cached ?? fetch(request)),
  );
});
