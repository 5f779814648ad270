// What the app asks of the browser: an address opened in a new tab, quitting, the screen held
// awake, a line in the console.

/** @typedef {import("./picture.js").Effect} Effect */

export class Services {
  constructor() {
    this.awakeWanted = false;
    /** @type {WakeLockSentinel | null} */
    this.wakeLock = null;
    this.wakeLockAsked = false;
  }

  /**
   * Carries out one effect; returns true when the app asked to quit.
   * @param {Effect} effect
   */
  apply(effect) {
    switch (effect.kind) {
      case "openUrl":
        window.open(effect.text, "_blank", "noopener,noreferrer");
        return false;
      case "keepAwake":
        this.awakeWanted = true;
        this.holdScreen();
        return false;
      case "letSleep":
        this.awakeWanted = false;
        this.wakeLock?.release().catch(() => {});
        this.wakeLock = null;
        return false;
      case "log":
        console.log(effect.text);
        return false;
      case "quit":
        return true;
    }
    return false;
  }

  /**
   * Closes the tab where the browser lets a page do so (a tab the page itself was opened in, or
   * an installed app's window); returns whether it is closing.
   */
  closeTab() {
    window.close();
    return window.closed;
  }

  /** The browser lets a lock go while the page is hidden; it is taken again when it shows. */
  pageShown() {
    if (this.awakeWanted) this.holdScreen();
  }

  holdScreen() {
    if (this.wakeLock || this.wakeLockAsked || !("wakeLock" in navigator) || document.visibilityState !== "visible") return;
    this.wakeLockAsked = true;
    navigator.wakeLock.request("screen").then(
      (lock) => {
        this.wakeLockAsked = false;
        if (!this.awakeWanted) {
          lock.release().catch(() => {});
          return;
        }
        this.wakeLock = lock;
        lock.addEventListener("release", () => {
          if (this.wakeLock === lock) this.wakeLock = null;
        });
      },
      (/** @type {Error} */ error) => {
        // Refused (a battery saver, a policy): the screen sleeps as the device decides.
        this.wakeLockAsked = false;
        console.info(`The screen may sleep: ${error.message}`);
      },
    );
  }
}
