'use strict';
// The certificate folder of the tests: the CTest fixture's, or one made for this run.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function certDir() {
  if (process.env.QUILL_DEVSERVER_CERTS) return process.env.QUILL_DEVSERVER_CERTS;
  const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-test-')), 'certs');
  execFileSync(path.join(__dirname, '..', 'make-certs.sh'), [dir]);
  return dir;
}

module.exports = { certDir };
