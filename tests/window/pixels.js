#!/usr/bin/env node
// Compares a capture of the game's window (an X window dump, `xwd -id`) with the headless
// snapshots of the same step, scaled up by a whole number, nearest-neighbour.
//   node pixels.js WINDOW.xwd SCALE FIRST.png SECOND.png
// The two snapshots are the same step some frames apart; only points that are the same in both
// (nothing animates there) and the same as their eight neighbours (no edge, where a drawing at
// the window's scale and a scaled-up 1x drawing differ) are sampled. Every sampled point of the
// window must lie within 8 of the snapshot in each channel. Exit 0 on a match, 1 on a mismatch
// (the first few are printed), 2 on an unreadable file.
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const TOLERANCE = 8;
const GRID = 5;  // sample every fifth pixel of the 1x image in each direction

// A PNG as written by the headless platform: 8-bit RGB or RGBA, not interlaced.
function readPng(file) {
  const b = fs.readFileSync(file);
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < b.length) {
    const n = b.readUInt32BE(at), type = b.toString('latin1', at + 4, at + 8), d = b.subarray(at + 8, at + 8 + n);
    if (type === 'IHDR') {
      width = d.readUInt32BE(0); height = d.readUInt32BE(4);
      if (d[8] !== 8 || d[12] !== 0 || (d[9] !== 2 && d[9] !== 6)) throw new Error(`${file}: not 8-bit RGB(A)`);
      channels = d[9] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') idat.push(d);
    at += 12 + n;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, up = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = up;
      else if (filter === 3) p = (a + up) >> 1;
      else if (filter === 4) {
        const e = a + up - c, pa = Math.abs(e - a), pb = Math.abs(e - up), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? up : c;
      }
      line[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width; ++x) line.copy(out, (y * width + x) * 3, x * channels, x * channels + 3);
    prev = line;
  }
  return { width, height, at: (x, y) => [...out.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)] };
}

// An X window dump of a TrueColor window (ZPixmap, 24 or 32 bits a pixel).
function readXwd(file) {
  const b = fs.readFileSync(file);
  const f = (i) => b.readUInt32BE(i * 4);
  const headerSize = f(0), format = f(2), width = f(4), height = f(5), byteOrder = f(7);
  const bpp = f(11), bytesPerLine = f(12), masks = [f(13 + 1), f(13 + 2), f(13 + 3)], ncolors = f(19);
  if (format !== 2 || (bpp !== 32 && bpp !== 24)) throw new Error(`${file}: not a ZPixmap of 24 or 32 bits a pixel`);
  const data = headerSize + ncolors * 12;
  const shift = (m) => { let s = 0; while (m && !(m & 1)) { m >>>= 1; ++s; } return s; };
  const channel = masks.map((m) => [m >>> 0, shift(m)]);
  return {
    width, height,
    at(x, y) {
      const i = data + y * bytesPerLine + x * (bpp / 8);
      const v = bpp === 32 ? (byteOrder === 0 ? b.readUInt32LE(i) : b.readUInt32BE(i))
                           : (byteOrder === 0 ? b.readUIntLE(i, 3) : b.readUIntBE(i, 3));
      return channel.map(([m, s]) => ((v & m) >>> s) & 255);
    },
  };
}

function same(p, q) { return p[0] === q[0] && p[1] === q[1] && p[2] === q[2]; }

function main() {
  const [windowFile, scaleText, firstFile, secondFile] = process.argv.slice(2);
  let win, first, second;
  try {
    win = readXwd(windowFile); first = readPng(firstFile); second = readPng(secondFile || firstFile);
  } catch (e) {
    console.log(`pixels: ${e.message}`);
    return 2;
  }
  const scale = Number(scaleText);
  // The stage is letterboxed in the middle of the window.
  const ox = Math.floor((win.width - first.width * scale) / 2), oy = Math.floor((win.height - first.height * scale) / 2);
  if (ox < 0 || oy < 0) { console.log(`pixels: window ${win.width}x${win.height} is smaller than the stage at ${scale}x`); return 1; }
  let sampled = 0;
  const misses = [];
  for (let y = 1; y < first.height - 1; y += GRID) {
    for (let x = 1; x < first.width - 1; x += GRID) {
      const p = first.at(x, y);
      let flat = true;
      for (let dy = -1; dy <= 1 && flat; ++dy)
        for (let dx = -1; dx <= 1 && flat; ++dx)
          flat = same(first.at(x + dx, y + dy), p) && same(second.at(x + dx, y + dy), p);
      if (!flat) continue;
      ++sampled;
      // The middle of the scaled pixel: every window pixel of it shows the same colour.
      const q = win.at(ox + x * scale + (scale >> 1), oy + y * scale + (scale >> 1));
      if (p.some((v, i) => Math.abs(v - q[i]) > TOLERANCE)) misses.push(`(${x},${y}) snapshot ${p} window ${q}`);
    }
  }
  if (sampled < 100) { console.log(`pixels: only ${sampled} flat points to sample`); return 1; }
  if (misses.length) {
    console.log(`pixels: ${misses.length} of ${sampled} points differ, e.g. ${misses.slice(0, 5).join('; ')}`);
    return 1;
  }
  console.log(`pixels: ${sampled} points match`);
  return 0;
}

process.exit(main());
