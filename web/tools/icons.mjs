// The app's icons, drawn at build time: a twenty-sided die's outline (a hexagon with its inner
// triangle) in the accent colour on the page's dark background, as PNG files.

import { deflateSync } from "node:zlib";

const background = [0x17, 0x16, 0x1c];
const accent = [0xf0, 0xa3, 0x5e];

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

/** @param {Buffer} bytes */
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/** @param {string} type @param {Buffer} data */
function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// Every pixel is the background and the accent mixed in one of 16 steps, at one of 16 steps of
// opacity: a palette of 256 colours keeps the files small.
const steps = 16;

/** The image as a palette PNG file. @param {number} size @param {Uint8Array} pixels palette indices */
function png(size, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per index
  header[9] = 3; // palette
  const palette = Buffer.alloc(steps * steps * 3);
  const opacity = Buffer.alloc(steps * steps);
  for (let ink = 0; ink < steps; ++ink) {
    for (let alpha = 0; alpha < steps; ++alpha) {
      const i = ink * steps + alpha;
      for (let c = 0; c < 3; ++c) palette[i * 3 + c] = Math.round(background[c] + ((accent[c] - background[c]) * ink) / (steps - 1));
      opacity[i] = Math.round((255 * alpha) / (steps - 1));
    }
  }
  const rows = Buffer.alloc(size * (size + 1));
  for (let y = 0; y < size; ++y) {
    rows[y * (size + 1)] = 0; // no filter
    Buffer.from(pixels.buffer, y * size, size).copy(rows, y * (size + 1) + 1);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("PLTE", palette),
    chunk("tRNS", opacity),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

/** Distance from p to the segment a-b. */
function segmentDistance(px, py, ax, ay, bx, by) {
  const dx = bx - ax;
  const dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

/**
 * @param {number} size pixels
 * @param {{fullBleed: boolean, scale: number}} options fullBleed: the background fills the square
 *   (a maskable or home-screen icon); scale: how much of the square the die takes
 */
function drawIcon(size, { fullBleed, scale }) {
  const hexagon = Array.from({ length: 6 }, (_, i) => {
    const angle = Math.PI / 2 + (i * Math.PI) / 3;
    return [0.5 + 0.5 * scale * Math.cos(angle), 0.5 - 0.5 * scale * Math.sin(angle)];
  });
  // The inner face points at every other corner, and joins the three corners nearest each of its own.
  const triangle = [0, 2, 4].map((i) => [0.5 + 0.55 * (hexagon[i][0] - 0.5), 0.5 + 0.55 * (hexagon[i][1] - 0.5)]);
  const segments = [];
  for (let i = 0; i < 6; ++i) segments.push([hexagon[i], hexagon[(i + 1) % 6]]);
  for (let i = 0; i < 3; ++i) {
    segments.push([triangle[i], triangle[(i + 1) % 3]]);
    for (const corner of [2 * i + 5, 2 * i, 2 * i + 1]) segments.push([triangle[i], hexagon[corner % 6]]);
  }
  const stroke = 0.035 * scale;
  const radius = 0.2;
  const pixel = 1 / size;
  // Edges are smoothed by each pixel's distance to them, in pixels.
  const coverage = (/** @type {number} */ inside) => Math.max(0, Math.min(1, inside / pixel + 0.5));
  const pixels = new Uint8Array(size * size);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const u = (x + 0.5) * pixel;
      const v = (y + 0.5) * pixel;
      // A rounded square, or the whole square when the icon is masked by the system.
      const cx = Math.max(Math.abs(u - 0.5) - (0.5 - radius), 0);
      const cy = Math.max(Math.abs(v - 0.5) - (0.5 - radius), 0);
      const cover = fullBleed ? 1 : coverage(radius - Math.hypot(cx, cy));
      let nearest = Infinity;
      for (const [a, b] of segments) nearest = Math.min(nearest, segmentDistance(u, v, a[0], a[1], b[0], b[1]));
      const ink = coverage(stroke - nearest);
      pixels[y * size + x] = Math.round(ink * (steps - 1)) * steps + Math.round(cover * (steps - 1));
    }
  }
  return png(size, pixels);
}

/** Every icon the page and its manifest name, by file name. */
export function icons() {
  return new Map([
    ["icon-192.png", drawIcon(192, { fullBleed: false, scale: 0.72 })],
    ["icon-512.png", drawIcon(512, { fullBleed: false, scale: 0.72 })],
    // A system mask keeps the middle 80 %: the die stays inside it.
    ["icon-maskable-512.png", drawIcon(512, { fullBleed: true, scale: 0.6 })],
  ]);
}
