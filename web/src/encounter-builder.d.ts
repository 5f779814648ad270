// The app's WebAssembly module, as the build puts it beside the page's scripts.

/** One run of the app: the scene, its GameManager and the adverts. */
export interface App {
  /** The start-up sequence. */
  start(): void;
  /** The picture of the scene, as JSON (picture.js). */
  state(): string;
  /** Each returns whether it reached a control on top. */
  press(id: string): boolean;
  setText(id: string, text: string): boolean;
  choose(id: string, option: number): boolean;
  setToggle(id: string, on: boolean): boolean;
  closeAdvert(): boolean;
  /** Time moves on to now; returns how many routines resumed. */
  advance(): number;
  /** Seconds until advance() has a routine to resume, or -1 while nothing waits. */
  nextDue(): number;
  /** The effects asked for since the last call, as JSON. */
  takeEffects(): string;
  /** Frees the app's memory in the module. */
  delete(): void;
}

export interface EncounterBuilderModule {
  App: new () => App;
  /** One request on an app of its own that nobody sees; returns the cards it drew. */
  warmUp(): number;
}

export default function createModule(): Promise<EncounterBuilderModule>;
