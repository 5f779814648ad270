// Wakes the app when its next routine is due, and at no other time: one timer, set again after
// every call into the app. While nothing waits there is no timer at all, and nothing loops.

export class Scheduler {
  /**
   * @param {() => number} nextDue seconds until the next routine is due, or a negative number
   *   while nothing waits
   * @param {() => void} wake
   */
  constructor(nextDue, wake) {
    this.nextDue = nextDue;
    this.wake = wake;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.timer = undefined;
  }

  arm() {
    this.cancel();
    const seconds = this.nextDue();
    if (!(seconds >= 0)) return;
    // A timer never fires early; one that fires a moment before the routine's clock reaches its
    // deadline only sets the next, shorter one.
    this.timer = setTimeout(() => {
      this.timer = undefined;
      this.wake();
    }, Math.ceil(seconds * 1000));
  }

  cancel() {
    if (this.timer !== undefined) clearTimeout(this.timer);
    this.timer = undefined;
  }
}
