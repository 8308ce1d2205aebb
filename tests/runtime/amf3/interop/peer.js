'use strict'
// The other side of the interop tests: bytearray-node reads and writes AMF 3.
//   node peer.js decode FILE          prints the value read from FILE as JSON (see describe)
//   node peer.js encode CASE FILE     writes the value of CASE to FILE
// NODE_PATH must reach the folder where tests/support/npm-peer-install.sh put node_modules.
const fs = require('fs')
const Module = require('module')

// The installer skips install scripts, so the package's compression add-on (a native binary that
// would be fetched or built) is absent. Its AMF code never uses it: stand in an empty module.
const load = Module._load
Module._load = function (request, ...rest) {
  return request === 'lzma-native' ? { LZMA: null } : load.call(this, request, ...rest)
}

const ByteArray = require('bytearray-node')
const { ObjectEncoding } = require('bytearray-node/enums/')

class GreatSave {}
class Badge { constructor () { this.name = '' } }
class SaveRecord {
  constructor () {
    this.version = ''
    this.score = 0
    this.level = 1
  }
}
// The save record of the benchmark: the fields of a game save, base fields first.
class OstrelSave {
  constructor () {
    this.version = ''
    this.gameID = null
    this.score = 0
    this.level = 1
    this.items = null
    this.achievement = null
    this.switchObj = null
    this.currentHouse = null
    this.playerArray = null
    this.itemArray = null
    this.amuletBag = null
  }
}
ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'OstrelSave', OstrelSave)
ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'GreatSave', GreatSave)
ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'Badge', Badge)
ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'SaveRecord', SaveRecord)
const aliases = new Map([[GreatSave, 'GreatSave'], [Badge, 'Badge'], [SaveRecord, 'SaveRecord'], [OstrelSave, 'OstrelSave']])

function switches () {
  const table = {}
  for (let i = 1; i <= 146; i++) table['sw_' + i] = (i % 3 === 0)
  return table
}

const cases = {
  scalars: () => ({ u: undefined, n: null, t: true, f: false, i: 42, neg: -7, top: 268435455, big: 268435456, d: 1.5, s: 'hello', e: '', cjk: '存档' }),
  strings: () => ['house_1', 'house_2', 'house_1', { house_1: 'house_2' }, 'house_2'],
  shared: () => { const o = { x: 1 }; return [o, o, { inner: o }] },
  traits: () => [{ a: 1 }, { b: 2 }, { c: 3 }],
  arrays: () => {
    const mixed = [1, 2, 3]
    mixed.key = 'value'
    const assoc = []
    assoc.only = 'assoc'
    return { dense: ['Item_102', 'Item_104'], empty: [], assoc, mixed }
  },
  switches: () => ({ switchObj: switches(), currentHouse: 'house_3', playerArray: [1, 2, 3], itemArray: ['Item_102', 'Item_104'], amuletBag: [] }),
  great: () => new GreatSave(),
  badge: () => { const b = new Badge(); b.name = 'first'; return b },
  badges: () => { const a = new Badge(); a.name = 'first'; const b = new Badge(); b.name = 'second'; return [a, b] },
  record: () => { const r = new SaveRecord(); r.version = 'v1.9.1'; return r },
  save: () => {
    const s = new OstrelSave()
    s.version = 'v1.9.1'
    s.switchObj = switches()
    s.currentHouse = 'house_3'
    s.playerArray = [1, 2, 3]
    s.itemArray = ['Item_101', 'Item_107', 'Item_102', 'Item_104']
    s.amuletBag = [2, 1]
    return s
  }
}

// A JSON form both sides can build: arrays as {dense, assoc}, objects as {class, members},
// undefined as {undefined: true}, and a container met again as {ref: n} (n counts containers in
// the order they are first met, depth first).
function describe (value, seen) {
  if (value === undefined) return { undefined: true }
  if (value === null || typeof value !== 'object') return value
  if (seen.has(value)) return { ref: seen.get(value) }
  seen.set(value, seen.size)
  if (Array.isArray(value)) {
    const dense = []
    for (let i = 0; i < value.length; i++) dense.push(describe(value[i], seen))
    const assoc = {}
    for (const key of Object.keys(value)) if (!/^\d+$/.test(key)) assoc[key] = describe(value[key], seen)
    return { dense, assoc }
  }
  const members = {}
  for (const key of Object.keys(value)) members[key] = describe(value[key], seen)
  const alias = aliases.get(Object.getPrototypeOf(value).constructor) || ''
  return { class: alias, members }
}

const [command, a, b] = process.argv.slice(2)
if (command === 'decode') {
  const bytes = new ByteArray(fs.readFileSync(a))
  process.stdout.write(JSON.stringify(describe(bytes.readObject(), new Map())))
} else if (command === 'encode') {
  const bytes = new ByteArray()
  bytes.writeObject(cases[a]())
  fs.writeFileSync(b, bytes.buffer)
} else if (command === 'time') {
  // time CASE N: mean nanoseconds per write and per read of CASE, as JSON.
  const n = Number(b)
  const value = cases[a]()
  const once = new ByteArray(); once.writeObject(value)
  const encoded = once.buffer
  for (let i = 0; i < Math.min(n, 200); i++) { const w = new ByteArray(); w.writeObject(value); new ByteArray(encoded).readObject() }
  let t0 = process.hrtime.bigint()
  for (let i = 0; i < n; i++) { const w = new ByteArray(); w.writeObject(value) }
  const encodeNs = Number(process.hrtime.bigint() - t0) / n
  t0 = process.hrtime.bigint()
  for (let i = 0; i < n; i++) new ByteArray(encoded).readObject()
  const decodeNs = Number(process.hrtime.bigint() - t0) / n
  process.stdout.write(JSON.stringify({ encodeNs, decodeNs, bytes: encoded.length }))
} else {
  process.stderr.write('usage: peer.js decode FILE | encode CASE FILE | time CASE N\n')
  process.exit(2)
}
