// The shapes the app hands the page: its picture of the scene (what `App.state()` returns, parsed)
// and the effects it asks of the browser. The app's module writes them; nothing here runs.

/**
 * @typedef {{kind: "heading" | "text", id: string, text: string}} TextItem
 * @typedef {{kind: "field", id: string, label: string, text: string, placeholder: string}} FieldItem
 * @typedef {{kind: "list", id: string, label: string, options: string[], selected: number}} ListItem
 * @typedef {{kind: "toggle", id: string, caption: string, on: boolean}} ToggleItem
 * @typedef {{kind: "button", id: string, caption: string}} ButtonItem
 * @typedef {{kind: "group", id: string, label: string, items: Item[]}} GroupItem
 * @typedef {{kind: "card", id: string, items: Item[]}} CardItem
 * @typedef {{kind: "cards", id: string, items: CardItem[]}} CardsItem
 * @typedef {TextItem | FieldItem | ListItem | ToggleItem | ButtonItem | GroupItem | CardsItem | CardItem} Item
 *
 * @typedef {object} Panel
 * @property {string} id
 * @property {string} name
 * @property {boolean} dialog    a box over the panels before it, which stay in sight
 * @property {string | null} submit  the button Enter in a field presses
 * @property {string | null} cancel  the button Escape presses, on a panel that covers another
 * @property {Item[]} items
 *
 * @typedef {object} Picture
 * @property {Panel[]} panels    in scene order: the last one is on top
 * @property {{text: string, width: number, height: number} | null} banner
 * @property {{text: string} | null} advert  a full-screen advert over everything
 *
 * @typedef {{kind: "openUrl" | "quit" | "keepAwake" | "letSleep" | "log", text: string}} Effect
 */

export {};
