'use strict';
// The game server's reply envelope: every value travels as a JSON string, a success carries
// "success":"true", a failure "success":"false" with a "message" and a "code".

const codes = Object.freeze({
  badRequest: '400',
  unauthorized: '401',
  notFound: '404',
  serverError: '500',
  loginFailed: '1001',
  alreadyRegistered: '1002',
  unknownIdentity: '1003',
  noFreeSpins: '1101',
  notEnoughChips: '1102',
  identityLinkedElsewhere: '2101',
  keyReused: '422',
});

// Scalars become their text (null and undefined become ""), objects and arrays keep their shape
// and member order, so a route cannot hand out a number by mistake.
function asText(value) {
  if (Array.isArray(value)) return value.map(asText);
  if (value !== null && typeof value === 'object') {
    const out = {};
    for (const [key, member] of Object.entries(value)) out[key] = asText(member);
    return out;
  }
  return value === null || value === undefined ? '' : String(value);
}

function jsonReply(status, object) {
  return { status, headers: { 'content-type': 'application/json; charset=utf-8' }, body: JSON.stringify(object) };
}

// Members in the order given; "success" keeps its place when the fields name it, else comes last.
function ok(fields = {}) {
  const object = asText(fields);
  object.success = 'true';
  return jsonReply(200, object);
}

function fail(code, message, status = 200) {
  return jsonReply(status, { success: 'false', code: String(code), message: String(message) });
}

module.exports = { codes, asText, jsonReply, ok, fail };
