// One run of the app in the page: every call into it, then what it asked for, the new picture
// drawn and the timer set for its next routine. Quitting where the tab cannot close starts a
// new run on the start screen.

import { Scheduler } from "./scheduler.js";

/**
 * @typedef {import("./encounter-builder.js").App} App
 * @typedef {import("./encounter-builder.js").EncounterBuilderModule} EncounterBuilderModule
 * @typedef {import("./render.js").View} View
 * @typedef {import("./services.js").Services} Services
 */

export const quitNotice = "Encounter Builder has quit. You can close this tab.";

export class Runner {
  /** @param {EncounterBuilderModule} module @param {Services} services */
  constructor(module, services) {
    this.module = module;
    this.services = services;
    /** @type {View | null} */
    this.view = null;
    this.app = new module.App();
    this.scheduler = new Scheduler(
      () => this.app.nextDue(),
      () => this.wake(),
    );
  }

  /** @param {View} view */
  start(view) {
    this.view = view;
    this.app.start();
    this.flush();
  }

  /**
   * A call into the app for something the user did.
   * @param {(app: App) => unknown} call
   */
  act(call) {
    this.view?.setNotice(null);
    call(this.app);
    this.flush();
  }

  /** The timer's turn, or the page coming back into sight: time moves on to now. */
  wake() {
    if (this.app.advance() > 0) {
      this.flush();
    } else {
      this.scheduler.arm();
    }
  }

  flush() {
    /** @type {import("./picture.js").Effect[]} */
    const effects = JSON.parse(this.app.takeEffects());
    let quit = false;
    for (const effect of effects) quit = this.services.apply(effect) || quit;
    if (quit && !this.services.closeTab()) {
      this.restart();
      return;
    }
    this.view?.render(JSON.parse(this.app.state()));
    this.scheduler.arm();
  }

  restart() {
    this.scheduler.cancel();
    this.app.delete();
    this.app = new this.module.App();
    this.app.start();
    this.flush();
    this.view?.setNotice(quitNotice);
  }
}
