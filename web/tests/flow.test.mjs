// The app in a real browser, on a phone (touch) and on a desktop (mouse and keyboard): the form,
// the results and back, the message box, the filters, clearing, the option lists, the about
// screen, the store link and quitting.

import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { openApp, useSite, viewports } from "./harness.mjs";

/** The four filter lists, in the order the culture's collation gives them. */
const optionLists = {
  Size: ["Any Size", "colossal", "diminutive", "fine", "gargantuan", "huge", "large", "medium", "small", "tiny"],
  "Creature type": [
    "Any Criature Type", "aberration", "animal", "construct", "dragon", "fey", "humanoid", "magical beast",
    "monstrous humanoid", "ooze", "outsider", "plant", "starship ooze", "undead", "vermin",
  ],
  Environment: [
    "Any Environment", "air", "any", "aquatic", "arctic", "cold", "cold aquatic", "deserts", "forest",
    "good-aligned planes", "high-gravity", "land", "lands", "low-gravity", "lunar", "marshes", "mindscape",
    "mountains", "oceans", "plains", "ruins", "sky", "solar", "swamps", "underground", "urban", "vacuum", "warm",
    "warm desert", "warm forest", "warm mountains", "water",
  ],
  Planet: [
    "Any Planet", "Abaddon", "Aballon", "Absalom Station", "Abyss", "Accara IV", "Akchios", "Akiton", "any",
    "Apostae", "Arkanen", "Arniselle", "Arquand", "Arshalin", "Arybus", "Ash'Akan", "Ashypso", "Astral Plane",
    "Aucturn", "Azlanti Star Empire", "Boneyard", "Bretheda", "Calen 5", "Castrovel", "Chonax", "Colveare",
    "Croban V", "Daimalkan", "Daimalko", "Davvirex", "Diaspora", "Dimension of Time", "Drift", "Dykon", "Earth",
    "Elemental Planes", "Elysium", "Elytrio", "Eox", "Extraplanar", "First World", "Former Kishalee Worlds",
    "Gothra", "Great Shadar", "GreatShadar", "Heaven", "Heicoron IV", "Hell", "Izalraan", "Jatembe Park",
    "Kahlannal", "Kalo-Mahoi", "Kasath", "Koshoria", "Lajok", "Lathlath IV", "Liavara", "Luminar", "Maelstrom",
    "Marata", "Material and Ethereal Planes", "Moons of Hadrogess", "Mulkaxi", "Nakondis", "Nchak", "Neeroon",
    "Nejeor IV", "Nejeor V", "Nejeor VI", "Nirvana", "Nisis", "Nolasa", "Noma", "Old Ustavia", "Orikolai", "Orry",
    "Osoro", "Outer Planes", "Perdure", "Plane of Air", "Plane of Earth", "Plane of Fire", "Plane of Water",
    "Primoria", "Pygos", "Ratheren", "Raxil", "Shadow Plane", "Shimrinsara", "Silselrik", "Stabrisis-14",
    "Tabrid Minor", "Taekah III", "Triaxus", "Utraneus", "Varturan", "Verces", "Vesk-2", "Vesk-3", "Vesk-6",
    "Vesk-7", "Vharrine", "Worlan",
  ],
};

const books = ["AA", "AA2", "AA3", "AA4", "PW", "DS", "AIT", "SS", "DF", "AS", "TTC", "TDA"];

const site = useSite();

for (const kind of /** @type {const} */ (["phone", "desktop"])) {
  describe(`on a ${kind}`, () => {
    test("a whole request: the form, the lines and cards, again, and back to the form as it was", async () => {
      const { app, page, close } = await openApp(site.browser, site.url, kind);
      await app.screenshot("start");
      await app.press("Build an encounter");
      await page.getByRole("heading", { name: "New encounter" }).waitFor();
      await app.field("Party size").fill("4");
      await app.field("Party level").fill("5");
      await app.field("Largest number of enemies").fill("3");
      await app.field("Difficulty").selectOption({ index: 3 });
      await app.hit(page.getByRole("checkbox", { name: "AA", exact: true }));
      await app.screenshot("form");
      if (kind === "desktop") {
        // Enter in a number field generates.
        await app.field("Largest number of enemies").press("Enter");
      } else {
        await app.press("Generate encounter");
      }
      await app.button("Generate again").waitFor();
      const lines = (await app.screenTexts()).slice(0, 4);
      assert.deepEqual(lines.slice(0, 3), ["APL: 5", "CR: 6", "XP: 2400"]);
      assert.match(lines[3], /^Total XP:\d+$/);
      const cards = await app.cards();
      assert.ok(cards.length >= 1 && cards.length <= 3, `${cards.length} cards`);
      for (const card of cards) {
        assert.equal(card.length, 5, "name, CR, size, type and source");
        assert.match(card[1], /^CR: /);
        assert.doesNotMatch(card[4], /\bAA -/, "the unticked book gives no creature");
      }
      await app.screenshot("results");

      await app.press("Generate again");
      assert.deepEqual((await app.screenTexts()).slice(0, 3), ["APL: 5", "CR: 6", "XP: 2400"]);
      assert.ok((await app.cards()).length >= 1);

      await app.press("Back to the form");
      await page.getByRole("heading", { name: "New encounter" }).waitFor();
      assert.equal(await app.field("Party size").inputValue(), "4");
      assert.equal(await app.field("Party level").inputValue(), "5");
      assert.equal(await app.field("Largest number of enemies").inputValue(), "3");
      assert.equal(await app.field("Difficulty").evaluate((s) => /** @type {HTMLSelectElement} */ (s).selectedIndex), 3);
      assert.equal((await app.ticks()).AA, false);
      if (kind === "desktop") {
        assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Generate encounter", "the keyboard is back where it was");
      }
      await close();
    });

    test("no difficulty: the message box over the form, which is inert under it, until OK", async () => {
      const { app, page, close } = await openApp(site.browser, site.url, kind);
      await app.press("Build an encounter");
      await app.field("Party size").fill("4");
      await app.press("Generate encounter");
      const box = page.getByRole("alertdialog", { name: "Select a difficulty" });
      await box.waitFor();
      await app.screenshot("message");
      assert.equal(await page.locator("form.screen:not([hidden])").getAttribute("data-name"), "canvasEncounter", "the form stays in sight");
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), "OK", "the box takes the keyboard");
      // A tap on the form under the box reaches nothing.
      await app.field("Party size").click({ force: true, trial: false, timeout: 2000 }).catch(() => {});
      await page.keyboard.type("9");
      assert.equal(await app.field("Party size").inputValue(), "4");
      await app.press("OK");
      await box.waitFor({ state: "hidden" });
      await app.field("Party size").fill("44");
      assert.equal(await app.field("Party size").inputValue(), "44");

      if (kind === "desktop") {
        await app.press("Generate encounter");
        await box.waitFor();
        await page.keyboard.press("Escape");
        await box.waitFor({ state: "hidden" });
        await page.keyboard.press("Escape"); // nothing is open now: nothing happens
        assert.equal(await page.getByRole("heading", { name: "New encounter" }).isVisible(), true);
      }
      await close();
    });

    test("a filter narrows the cards to the creatures it names", async () => {
      const { app, close } = await openApp(site.browser, site.url, kind);
      await app.press("Build an encounter");
      await app.field("Party size").fill("4");
      await app.field("Party level").fill("6");
      await app.field("Largest number of enemies").fill("6");
      await app.field("Difficulty").selectOption({ index: 2 });
      await app.field("Creature type").selectOption("humanoid");
      for (let round = 0; round < 5; ++round) {
        await app.press(round === 0 ? "Generate encounter" : "Generate again");
        const cards = await app.cards();
        assert.ok(cards.length >= 1);
        for (const card of cards) assert.equal(card[3].replace(/\s+/g, " "), "Type: humanoid", card.join(" | "));
      }
      await app.press("Back to the form");
      await app.field("Size").selectOption("large");
      await app.field("Creature type").selectOption({ index: 0 });
      await app.press("Generate encounter");
      for (const card of await app.cards()) assert.equal(card[2], "Size: large", card.join(" | "));
      await close();
    });

    test("Clear the form empties the numbers and the lists and keeps the ticks", async () => {
      const { app, page, close } = await openApp(site.browser, site.url, kind);
      await app.press("Build an encounter");
      await app.field("Party size").fill("3");
      await app.field("Party level").fill("7");
      await app.field("Largest number of enemies").fill("2");
      await app.field("Difficulty").selectOption({ index: 5 });
      await app.field("Planet").selectOption("Akiton");
      await app.field("Environment").selectOption("any");
      await app.hit(page.getByRole("checkbox", { name: "PW" }));
      await app.hit(page.getByRole("checkbox", { name: "TDA" }));
      await app.press("Clear the form");
      for (const label of ["Party size", "Party level", "Largest number of enemies"]) {
        assert.equal(await app.field(label).inputValue(), "", label);
      }
      for (const label of ["Difficulty", "Size", "Creature type", "Environment", "Planet"]) {
        assert.equal(await app.field(label).evaluate((s) => /** @type {HTMLSelectElement} */ (s).selectedIndex), 0, label);
      }
      const ticks = await app.ticks();
      assert.deepEqual(Object.keys(ticks), books);
      for (const book of books) assert.equal(ticks[book], book !== "PW" && book !== "TDA", book);
      await close();
    });

    test("the four filter lists stand in the culture's order, each after its no-filter entry", async () => {
      const { app, close } = await openApp(site.browser, site.url, kind);
      await app.press("Build an encounter");
      for (const [label, expected] of Object.entries(optionLists)) {
        assert.deepEqual(await app.options(label), expected, label);
      }
      assert.deepEqual(await app.options("Difficulty"), ["Choose a difficulty", "Easy", "Average", "Challenging", "Hard", "Epic"]);
      await close();
    });

    test("the about screen, its store link in a new tab, and Escape back to the start", async () => {
      const { app, page, context, close } = await openApp(site.browser, site.url, kind);
      await app.press("About us");
      await page.getByRole("heading", { name: "About us" }).waitFor();
      assert.equal(await page.getByRole("heading", { name: "Encounter Builder" }).isVisible(), false, "the about screen covers the start");
      await app.screenshot("about");
      const opened = context.waitForEvent("page");
      await app.press("Our apps in the store");
      const tab = await opened;
      await tab.waitForLoadState();
      assert.match(tab.url(), /^https:\/\//);
      assert.equal(await tab.evaluate(() => window.opener), null, "the new tab cannot reach back into the app");
      await tab.close();
      if (kind === "desktop") {
        await page.keyboard.press("Escape");
        await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
        assert.equal(await page.evaluate(() => document.activeElement?.textContent), "About us", "the keyboard is back on the button that opened it");
      } else {
        await app.press("Close");
        await page.getByRole("heading", { name: "Encounter Builder" }).waitFor();
      }
      await close();
    });

    test("Quit in a tab the page cannot close: the app starts afresh and says the tab can be closed", async () => {
      const { app, page, logs, close } = await openApp(site.browser, site.url, kind);
      await app.press("Build an encounter");
      await app.field("Party size").fill("5");
      await app.press("Back to start");
      await app.press("Quit");
      await page.getByRole("status").filter({ hasText: "You can close this tab" }).waitFor();
      await app.screenshot("quit");
      await app.press("Build an encounter");
      assert.equal(await app.field("Party size").inputValue(), "", "a new run of the app");
      assert.equal(await page.getByRole("status").isVisible(), false, "the line goes with the next action");
      assert.deepEqual(logs.filter((line) => line.includes("error")), []);
      await close();
    });
  });
}

test("a dark device gets the dark colours, and a 320 px phone with text at 200 % still fits every control", async () => {
  const { app, page, close } = await openApp(site.browser, site.url, "phone", { colorScheme: "dark", width: 320 });
  const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.equal(background, "rgb(23, 22, 28)");
  await page.evaluate(() => (document.documentElement.style.fontSize = "200%"));
  await app.press("Build an encounter");
  await app.screenshot("dark-320-text-200");
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.equal(overflow, 0, "nothing runs off the side");
  const small = await page.locator("form.screen:not([hidden])").evaluate((form) =>
    [...form.querySelectorAll("input, select, button, label.toggle")]
      .map((control) => ({ control, box: control.getBoundingClientRect() }))
      .filter(({ box }) => box.height < 44 || box.right > window.innerWidth + 0.5)
      .map(({ control, box }) => `${control.outerHTML.slice(0, 60)} ${box.width}x${box.height}`),
  );
  assert.deepEqual(small, [], "every control at least 44 px high, inside the width");
  await close();
});

test("every control on a desktop-width screen is at least 44 px high", async () => {
  const { app, page, close } = await openApp(site.browser, site.url, "desktop");
  await app.press("Build an encounter");
  const heights = await page.locator("form.screen:not([hidden])").evaluate((form) =>
    [...form.querySelectorAll("input[type=text], select, button, label.toggle")].map((c) => c.getBoundingClientRect().height),
  );
  assert.ok(heights.length > 20);
  assert.ok(Math.min(...heights) >= 44, `smallest ${Math.min(...heights)} px`);
  await close();
});

test("the start screen comes drawn in the page, and the app takes it over element for element", async () => {
  const bare = await site.browser.newContext({ ...viewports.phone, javaScriptEnabled: false });
  const page = await bare.newPage();
  await page.goto(site.url);
  assert.equal(await page.getByRole("heading", { name: "Encounter Builder" }).isVisible(), true, "drawn with no script at all");
  assert.deepEqual(await page.locator("main button").allTextContents(), ["Build an encounter", "About us", "Quit"]);
  await bare.close();

  const context = await site.browser.newContext(viewports.phone);
  // The module arrives late, as on a slow network.
  await context.route("**/*.wasm", async (route) => {
    await new Promise((done) => setTimeout(done, 1500));
    await route.continue();
  });
  await context.addInitScript(() =>
    document.addEventListener("DOMContentLoaded", () => {
      /** @type {any} */ (window).drawnAhead = [...document.querySelectorAll("main form *")];
    }),
  );
  const early = await context.newPage();
  /** @type {string[]} */
  const errors = [];
  early.on("pageerror", (error) => errors.push(error.message));
  early.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await early.goto(site.url, { waitUntil: "domcontentloaded" });
  // Pressed before the app runs: the press is made once it does.
  await early.getByRole("button", { name: "Build an encounter" }).tap();
  await early.getByRole("heading", { name: "New encounter" }).waitFor();
  await early.getByRole("button", { name: "Back to start" }).tap();
  await early.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  const kept = await early.evaluate(() => /** @type {any} */ (window).drawnAhead.every((/** @type {Element} */ e) => e.isConnected));
  assert.equal(kept, true, "every element drawn ahead is still the one on screen");
  assert.deepEqual(errors, []);
  await context.close();
});

test("Quit closes a tab the browser lets the page close (one a script opened)", async () => {
  const context = await site.browser.newContext(viewports.desktop);
  const opener = await context.newPage();
  await opener.goto(site.url);
  const opened = context.waitForEvent("page");
  await opener.evaluate((url) => window.open(url, "_blank"), site.url);
  const tab = await opened;
  await tab.getByRole("heading", { name: "Encounter Builder" }).waitFor();
  const closed = tab.waitForEvent("close");
  await tab.getByRole("button", { name: "Quit" }).click();
  await closed;
  assert.equal(tab.isClosed(), true);
  await context.close();
});
