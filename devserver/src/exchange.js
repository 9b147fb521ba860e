'use strict';
// One request as the routes see it: the raw body is read whatever the Content-Type says.

function decodeFormComponent(text) {
  try {
    return decodeURIComponent(text.replace(/\+/g, ' '));
  } catch {
    return text;
  }
}

// Fields of an application/x-www-form-urlencoded text, in order; "+" and "%20" both mean a blank.
function parseForm(text) {
  const fields = new Map();
  if (!text) return fields;
  for (const pair of text.split('&')) {
    if (!pair) continue;
    const eq = pair.indexOf('=');
    const name = decodeFormComponent(eq < 0 ? pair : pair.slice(0, eq));
    fields.set(name, eq < 0 ? '' : decodeFormComponent(pair.slice(eq + 1)));
  }
  return fields;
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

function headerPairs(rawHeaders) {
  const pairs = [];
  for (let i = 0; i + 1 < rawHeaders.length; i += 2) pairs.push([rawHeaders[i], rawHeaders[i + 1]]);
  return pairs;
}

// The path is kept as it came (no dot segments resolved), so routes and the record see exactly
// what the client sent.
function makeExchange(req, body) {
  const queryAt = req.url.indexOf('?');
  const rawQuery = queryAt < 0 ? '' : req.url.slice(queryAt + 1);
  const text = body.toString('utf8');
  return {
    method: req.method,
    path: queryAt < 0 ? req.url : req.url.slice(0, queryAt),
    rawQuery,
    query: parseForm(rawQuery),
    headers: req.headers,
    headerPairs: headerPairs(req.rawHeaders),
    peerPort: req.socket.remotePort,
    body: text,
    bodyBytes: body,
    params: {},
    form: () => parseForm(text),
    json: () => parseJson(text),
  };
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    req.on('data', (chunk) => chunks.push(chunk));
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

module.exports = { makeExchange, readBody, parseForm, parseJson };
