// Draws the app's picture of the scene as HTML controls and sends back what the user does.
//
// Every control is keyed by its id in the picture, so drawing a new picture changes only what
// differs: an element that stays in the picture is never made again, and a field's text is set
// only when the app's text differs from what the field shows (never while the user composes).
// Screens are forms in <main>; only the last shown screen is in sight. A box over them (the
// message box) is a modal <dialog>, and so is the full-screen advert, so what lies under either
// is inert. Enter in a field presses the panel's first button (the form's submit button) and
// Escape the last button of a panel that covers another.

/**
 * @typedef {import("./picture.js").Picture} Picture
 * @typedef {import("./picture.js").Panel} Panel
 * @typedef {import("./picture.js").Item} Item
 *
 * @typedef {{keyed: Keyed, form: HTMLFormElement, dialog: HTMLDialogElement | null, title: HTMLHeadingElement}} Drawn
 *
 * @typedef {object} Actions
 * @property {(id: string) => void} press
 * @property {(id: string, text: string) => void} setText
 * @property {(id: string, option: number) => void} choose
 * @property {(id: string, on: boolean) => void} setToggle
 * @property {() => void} closeAdvert
 */

/** The element's id in the document for the item `id` of the picture. */
const domId = (/** @type {string} */ id) => `eb-${id}`;

/** @param {Element} element @param {string} text */
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/** @param {Element} element @param {string} name @param {string | null} value */
function setAttribute(element, name, value) {
  if (value === null) {
    if (element.hasAttribute(name)) element.removeAttribute(name);
  } else if (element.getAttribute(name) !== value) {
    element.setAttribute(name, value);
  }
}

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag @param {string} className
 * @returns {HTMLElementTagNameMap[K]}
 */
function make(tag, className = "") {
  const element = document.createElement(tag);
  if (className) element.className = className;
  return element;
}

/** One drawn element and the elements drawn inside it, by key. */
class Keyed {
  /** @param {HTMLElement} element @param {HTMLElement} [inner] where its items go */
  constructor(element, inner = element) {
    this.element = element;
    this.inner = inner;
    /** @type {Map<string, Keyed>} */
    this.children = new Map();
  }
}

/** @param {Item} item */
const keyOf = (item) => `${item.kind}:${item.id}`;

/**
 * Puts the items' elements into `owner.inner` in order, making only the missing ones and
 * removing those no longer in the picture.
 * @param {Keyed} owner @param {Item[]} items @param {(item: Item) => Keyed} create
 * @param {(node: Keyed, item: Item) => void} draw
 */
function reconcile(owner, items, create, draw) {
  /** @type {Map<string, Keyed>} */
  const next = new Map();
  let cursor = owner.inner.firstElementChild;
  for (const item of items) {
    const key = keyOf(item);
    const node = owner.children.get(key) ?? create(item);
    draw(node, item);
    next.set(key, node);
    if (node.element === cursor) {
      cursor = cursor.nextElementSibling;
    } else {
      owner.inner.insertBefore(node.element, cursor);
    }
  }
  for (const [key, node] of owner.children) {
    if (!next.has(key)) node.element.remove();
  }
  owner.children = next;
}

export class View {
  /**
   * @param {{main: HTMLElement, banner: HTMLElement, advert: HTMLDialogElement, notice: HTMLElement}} parts
   * @param {Actions} actions
   */
  constructor(parts, actions) {
    this.parts = parts;
    this.actions = actions;
    /** @type {Picture | null} */
    this.picture = null;
    /** @type {Map<string, Drawn>} */
    this.panels = new Map();
    /** @type {HTMLDialogElement[]} the dialogs open, in the order they were opened */
    this.openDialogs = [];
    /** @type {string | null} */
    this.topId = null;
    /** @type {Map<string, HTMLElement>} the control that had the keyboard when a panel was covered */
    this.focusUnder = new Map();
    /** while an input method composes text, the field's text is the user's */
    this.composing = false;
    this.listen();
  }

  /** @param {Picture} picture */
  render(picture) {
    const focused = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const previousTop = this.topId === null ? null : this.panels.get(this.topId);
    if (previousTop && focused && previousTop.form.contains(focused)) {
      this.focusUnder.set(/** @type {string} */ (this.topId), focused);
    }

    this.picture = picture;
    const shown = new Set(picture.panels.map((panel) => panel.id));
    const screens = picture.panels.filter((panel) => !panel.dialog);
    const screenInSight = screens.at(-1);
    const top = picture.panels.at(-1) ?? null;

    for (const panel of picture.panels) {
      const drawn = this.panels.get(panel.id) ?? this.makePanel(panel);
      this.drawPanel(drawn, panel);
      if (!panel.dialog) drawn.form.hidden = panel !== screenInSight;
      drawn.form.inert = panel !== top;
    }
    for (const [id, drawn] of this.panels) {
      if (shown.has(id)) continue;
      if (!drawn.dialog) drawn.form.hidden = true;
      drawn.form.inert = true;
    }

    this.drawBanner(picture.banner);
    setText(/** @type {HTMLElement} */ (this.parts.advert.querySelector(".advert-text")), picture.advert?.text ?? "");
    /** @type {HTMLDialogElement[]} */
    const dialogs = [];
    for (const panel of picture.panels) {
      const dialog = this.panels.get(panel.id)?.dialog;
      if (dialog) dialogs.push(dialog);
    }
    if (picture.advert) dialogs.push(this.parts.advert);
    this.syncDialogs(dialogs);

    this.moveFocus(top);
  }

  /** A line above the screens (null: none). @param {string | null} text */
  setNotice(text) {
    this.parts.notice.hidden = text === null;
    setText(this.parts.notice, text ?? "");
  }

  // --- panels -----------------------------------------------------------------------------

  /** @param {Panel} panel */
  makePanel(panel) {
    const drawnAhead = panel.dialog ? null : this.parts.main.querySelector(`form[data-panel="${CSS.escape(panel.id)}"]`);
    if (drawnAhead instanceof HTMLFormElement) return this.adoptPanel(panel, drawnAhead);
    const form = make("form", panel.dialog ? "box-form" : "screen");
    form.noValidate = true;
    form.dataset.panel = panel.id;
    form.dataset.name = panel.name;
    /** @type {HTMLDialogElement | null} */
    let dialog = null;
    if (panel.dialog) {
      dialog = make("dialog", "box");
      dialog.dataset.panel = panel.id;
      dialog.setAttribute("role", "alertdialog");
      dialog.append(form);
      dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        this.cancel(panel.id);
      });
      // A browser may close a box by itself (Escape pressed twice with nothing else between);
      // the app's box goes where the app says.
      dialog.addEventListener("close", () => {
        if (!dialog?.open && this.isShown(panel.id)) this.cancel(panel.id);
      });
      document.body.append(dialog);
    } else {
      form.tabIndex = -1;
      this.parts.main.append(form);
    }
    // A screen without a heading of its own (the results) is still a page with a level-one
    // heading for a screen reader: the app's name, out of sight.
    const title = make("h1", "visually-hidden");
    title.tabIndex = -1;
    title.textContent = document.title;
    title.hidden = true;
    const body = make("div", "panel-body");
    form.append(title, body);
    const drawn = { keyed: new Keyed(form, body), form, dialog, title };
    this.panels.set(panel.id, drawn);
    return drawn;
  }

  /**
   * Takes over a screen the page came with (the start screen, drawn by the site build as this
   * view draws it), element for element, so nothing on it changes.
   * @param {Panel} panel @param {HTMLFormElement} form
   */
  adoptPanel(panel, form) {
    const title = /** @type {HTMLHeadingElement} */ (form.firstElementChild);
    const body = /** @type {HTMLElement} */ (title.nextElementSibling);
    const keyed = new Keyed(form, body);
    /** @type {Record<string, string>} */
    const kinds = { H1: "heading", P: "text", BUTTON: "button" };
    for (const element of body.children) {
      if (element instanceof HTMLElement && element.id.startsWith("eb-") && kinds[element.tagName]) {
        keyed.children.set(`${kinds[element.tagName]}:${element.id.slice(3)}`, new Keyed(element));
      }
    }
    const drawn = { keyed, form, dialog: null, title };
    this.panels.set(panel.id, drawn);
    return drawn;
  }

  /** @param {Drawn} drawn @param {Panel} panel */
  drawPanel(drawn, panel) {
    reconcile(drawn.keyed, panel.items, (item) => this.makeItem(item), (node, item) => this.drawItem(node, item, panel));
    const heading = panel.items.find((item) => item.kind === "heading");
    const firstText = panel.items.find((item) => item.kind === "text");
    drawn.title.hidden = panel.dialog || heading !== undefined;
    setAttribute(drawn.form, "aria-labelledby", heading ? domId(heading.id) : null);
    if (drawn.dialog) {
      setAttribute(drawn.dialog, "aria-labelledby", firstText ? domId(firstText.id) : null);
    }
  }

  /** @param {string} id */
  isShown(id) {
    return this.picture?.panels.some((panel) => panel.id === id) ?? false;
  }

  /** Escape on the panel `id`, which covers another: its last button. @param {string} id */
  cancel(id) {
    const panel = this.picture?.panels.find((p) => p.id === id);
    if (panel?.cancel) this.actions.press(panel.cancel);
  }

  // --- items ------------------------------------------------------------------------------

  /** @param {Item} item @returns {Keyed} */
  makeItem(item) {
    switch (item.kind) {
      case "heading": {
        const heading = make("h1");
        heading.tabIndex = -1;
        return new Keyed(heading);
      }
      case "text":
        return new Keyed(make("p"));
      case "field": {
        const wrap = make("div", "field");
        const label = make("label");
        const input = make("input");
        input.type = "text";
        input.inputMode = "numeric";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.enterKeyHint = "go";
        input.setAttribute("autocapitalize", "off");
        input.setAttribute("autocorrect", "off");
        input.dataset.id = item.id;
        wrap.append(label, input);
        return new Keyed(wrap);
      }
      case "list": {
        const wrap = make("div", "field");
        const label = make("label");
        const select = make("select");
        select.dataset.id = item.id;
        wrap.append(label, select);
        return new Keyed(wrap);
      }
      case "toggle": {
        const label = make("label", "toggle");
        const box = make("input");
        box.type = "checkbox";
        box.dataset.id = item.id;
        label.append(box, make("span"));
        return new Keyed(label);
      }
      case "button": {
        const button = make("button");
        button.dataset.id = item.id;
        return new Keyed(button);
      }
      case "group": {
        const fieldset = make("fieldset");
        const legend = make("legend");
        const inner = make("div", "toggles");
        fieldset.append(legend, inner);
        return new Keyed(fieldset, inner);
      }
      case "cards":
        return new Keyed(make("ul", "cards"));
      case "card":
        return new Keyed(make("li", "card"));
    }
  }

  /** @param {Keyed} node @param {Item} item @param {Panel} panel */
  drawItem(node, item, panel) {
    const element = node.element;
    switch (item.kind) {
      case "heading":
      case "text":
        element.id = domId(item.id);
        setText(element, item.text);
        break;
      case "field": {
        const label = /** @type {HTMLLabelElement} */ (element.firstElementChild);
        const input = /** @type {HTMLInputElement} */ (element.lastElementChild);
        input.id = domId(item.id);
        label.htmlFor = input.id;
        setText(label, item.label);
        setAttribute(input, "placeholder", item.placeholder || null);
        if (input.value !== item.text && !this.composing) input.value = item.text;
        break;
      }
      case "list": {
        const label = /** @type {HTMLLabelElement} */ (element.firstElementChild);
        const select = /** @type {HTMLSelectElement} */ (element.lastElementChild);
        select.id = domId(item.id);
        label.htmlFor = select.id;
        setText(label, item.label);
        const options = select.options;
        const same = options.length === item.options.length && item.options.every((text, i) => options[i].text === text);
        if (!same) select.replaceChildren(...item.options.map((text) => new Option(text)));
        if (select.selectedIndex !== item.selected) select.selectedIndex = item.selected;
        break;
      }
      case "toggle": {
        const box = /** @type {HTMLInputElement} */ (element.firstElementChild);
        box.id = domId(item.id);
        setText(/** @type {HTMLElement} */ (element.lastElementChild), item.caption);
        if (box.checked !== item.on) box.checked = item.on;
        break;
      }
      case "button": {
        const button = /** @type {HTMLButtonElement} */ (element);
        button.id = domId(item.id);
        setAttribute(button, "type", item.id === panel.submit ? "submit" : "button");
        setText(button, item.caption);
        break;
      }
      case "group": {
        element.id = domId(item.id);
        setText(/** @type {HTMLElement} */ (element.firstElementChild), item.label);
        reconcile(node, item.items, (child) => this.makeItem(child), (child, it) => this.drawItem(child, it, panel));
        break;
      }
      case "cards":
      case "card":
        element.id = domId(item.id);
        reconcile(node, item.items, (child) => this.makeItem(child), (child, it) => this.drawItem(child, it, panel));
        break;
    }
  }

  // --- banner, adverts, dialogs, focus ----------------------------------------------------

  /** @param {Picture["banner"]} banner */
  drawBanner(banner) {
    this.parts.banner.hidden = banner === null;
    setText(/** @type {HTMLElement} */ (this.parts.banner.querySelector(".banner-text")), banner?.text ?? "");
  }

  /**
   * Opens and closes the modal dialogs so that exactly `wanted` are open, later ones over
   * earlier ones.
   * @param {HTMLDialogElement[]} wanted
   */
  syncDialogs(wanted) {
    let same = 0;
    while (same < this.openDialogs.length && same < wanted.length && this.openDialogs[same] === wanted[same] && wanted[same].open) {
      ++same;
    }
    for (let i = this.openDialogs.length - 1; i >= same; --i) {
      if (this.openDialogs[i].open) this.openDialogs[i].close();
    }
    for (let i = same; i < wanted.length; ++i) wanted[i].showModal();
    this.openDialogs = wanted.slice();
  }

  /**
   * When another panel comes on top, the keyboard goes with it: back to the control that had it
   * when the panel was covered, or else to the new screen's heading, scrolled to its top. A box
   * takes the keyboard itself when it opens.
   * @param {Panel | null} top
   */
  moveFocus(top) {
    const id = top?.id ?? null;
    if (id === this.topId) return;
    const first = this.topId === null;
    this.topId = id;
    if (first || top === null || top.dialog) return;
    const drawn = this.panels.get(top.id);
    if (!drawn) return;
    const saved = this.focusUnder.get(top.id);
    this.focusUnder.delete(top.id);
    if (saved && saved.isConnected && drawn.form.contains(saved)) {
      // Back in a text field a phone would raise its keyboard unasked: the panel's first button
      // (Generate encounter, which Enter in the field pressed) takes the keyboard instead.
      const submit = top.submit === null ? null : document.getElementById(domId(top.submit));
      (saved instanceof HTMLInputElement && saved.type === "text" && submit ? submit : saved).focus();
      return;
    }
    window.scrollTo(0, 0);
    const heading = /** @type {HTMLElement | null} */ (drawn.form.querySelector("h1:not([hidden])"));
    (heading ?? drawn.form).focus({ preventScroll: true });
  }

  // --- input ------------------------------------------------------------------------------

  listen() {
    document.addEventListener("compositionstart", () => (this.composing = true));
    document.addEventListener("compositionend", (event) => {
      this.composing = false;
      const target = event.target;
      if (target instanceof HTMLInputElement && target.dataset.id) this.actions.setText(target.dataset.id, target.value);
    });
    document.addEventListener("click", (event) => {
      const target = event.target instanceof Element ? event.target : null;
      const button = target?.closest("button");
      if (!button) return;
      if (button.dataset.action === "close-advert") {
        event.preventDefault();
        this.actions.closeAdvert();
      } else if (button.dataset.id) {
        event.preventDefault();
        this.actions.press(button.dataset.id);
      }
    });
    // Every press goes through the click above; a form never submits anywhere.
    document.addEventListener("submit", (event) => event.preventDefault());
    document.addEventListener("input", (event) => {
      const target = event.target;
      if (target instanceof HTMLInputElement && target.type === "text" && target.dataset.id) {
        this.actions.setText(target.dataset.id, target.value);
      }
    });
    document.addEventListener("change", (event) => {
      const target = event.target;
      if (target instanceof HTMLSelectElement && target.dataset.id) {
        this.actions.choose(target.dataset.id, target.selectedIndex);
      } else if (target instanceof HTMLInputElement && target.type === "checkbox" && target.dataset.id) {
        this.actions.setToggle(target.dataset.id, target.checked);
      }
    });
    this.parts.advert.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.actions.closeAdvert();
    });
    this.parts.advert.addEventListener("close", () => {
      if (!this.parts.advert.open && this.picture?.advert) this.actions.closeAdvert();
    });
    // Escape on a screen that covers another (the about screen) presses its last button; the
    // boxes take Escape as their cancel above.
    document.addEventListener("keydown", (event) => {
      if (event.key !== "Escape" || event.defaultPrevented || this.openDialogs.length > 0) return;
      const top = this.picture?.panels.at(-1);
      if (top && !top.dialog && top.cancel) {
        event.preventDefault();
        this.actions.press(top.cancel);
      }
    });
  }
}
