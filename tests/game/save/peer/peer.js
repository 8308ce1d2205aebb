'use strict'
// Reads one AMF 3 value with @astronautlabs/amf and prints the top-level typed object's class
// name, its sealed member names and their values as JSON.
//   node peer.js FILE
// NODE_PATH must reach the folder where tests/support/npm-peer-install.sh put node_modules.
const fs = require('fs')
require('reflect-metadata')  // the package's decorators need it loaded first
const { AMF3 } = require('@astronautlabs/amf')

const bytes = fs.readFileSync(process.argv[2])
const value = AMF3.Value.deserialize(bytes)
const traits = value.traits
const names = traits.sealedMemberNames.map(n => n.value)
const ARRAY = 9
const plain = v => {
  if (v && v.marker === ARRAY) return (v.values || []).map(plain)
  const x = v && v.value !== undefined ? v.value : v
  return x === undefined ? null : x
}
const members = {}
names.forEach((name, i) => {
  const v = value.values[i]
  members[name] = name === 'switchObj' ? { marker: v.marker } : plain(v)
})
console.log(JSON.stringify({ className: traits.className.value, dynamic: traits.isDynamic, names, members }))
