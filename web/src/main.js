// The page's start: load the app's module, start the app, draw it, and from then on answer the
// user, the timer and the page coming back into sight. Once the app runs, the service worker
// keeps a copy of this build for use offline.

import createModule from "./encounter-builder.js";
import { View } from "./render.js";
import { Runner } from "./runner.js";
import { Services } from "./services.js";
import { registerServiceWorker } from "./offline.js";

// A press on the start screen (which comes drawn in the page) before the app runs is kept, and
// made once it does.
/** @type {string | null} */
let pressedEarly = null;
/** @param {Event} event */
const holdPress = (event) => {
  const button = event.target instanceof Element ? event.target.closest("button[data-id]") : null;
  if (button instanceof HTMLElement && button.dataset.id) pressedEarly = button.dataset.id;
  event.preventDefault();
};
document.addEventListener("click", holdPress);
document.addEventListener("submit", (event) => event.preventDefault());

/** @param {string} id */
function part(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`the page has no #${id}`);
  return element;
}

async function boot() {
  const main = part("app");
  let module;
  try {
    module = await createModule();
  } catch (error) {
    const notice = part("notice");
    notice.textContent = "This browser cannot run Encounter Builder: it needs WebAssembly.";
    notice.hidden = false;
    console.info(error);
    return;
  }
  document.removeEventListener("click", holdPress);
  const services = new Services();
  const runner = new Runner(module, services);
  const view = new View(
    {
      main,
      banner: part("banner"),
      advert: /** @type {HTMLDialogElement} */ (part("advert")),
      notice: part("notice"),
    },
    {
      press: (id) => runner.act((app) => app.press(id)),
      setText: (id, text) => runner.act((app) => app.setText(id, text)),
      choose: (id, option) => runner.act((app) => app.choose(id, option)),
      setToggle: (id, on) => runner.act((app) => app.setToggle(id, on)),
      closeAdvert: () => runner.act((app) => app.closeAdvert()),
    },
  );
  runner.start(view);
  performance.mark("eb:ready");
  // Once the page is idle, a request nobody sees has the browser compile the request's code, so
  // the user's first Generate is as quick as the ones after it.
  (window.requestIdleCallback ?? setTimeout)(() => module.warmUp());
  if (pressedEarly !== null) {
    const id = pressedEarly;
    runner.act((app) => app.press(id));
  }

  // Timers in a hidden tab are held back, so the app catches up when it shows again.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState !== "visible") return;
    services.pageShown();
    runner.wake();
  });
  window.addEventListener("pageshow", (event) => {
    if (event.persisted) runner.wake();
  });

  registerServiceWorker(new URL("../sw.js", import.meta.url));
}

boot();
