// The service worker (sw.js) keeps every file of this build for use offline. A new build's
// worker installs beside the running one and waits; once this page has loaded all of its own
// files it lets the new one take over, so the next load is the new build, whole.

/** @param {URL} url */
export function registerServiceWorker(url) {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register(url, { updateViaCache: "none" }).then(
    (registration) => {
      /** @param {ServiceWorker | null} worker */
      const takeOver = (worker) => worker?.postMessage("take-over");
      takeOver(registration.waiting);
      // A page left open for days looks for a new build each time it starts; offline, it finds none.
      registration.update().catch(() => {});
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
          if (worker.state === "installed") takeOver(worker);
        });
      });
    },
    (/** @type {Error} */ error) => console.info(`Offline use is not available here: ${error.message}`),
  );
}
