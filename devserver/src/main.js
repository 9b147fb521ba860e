'use strict';
// Starts the stand-in server:
//   node src/main.js --certs DIR [--port N] [--host ADDR] [--port-file FILE] [--seed DIR]
//                    [--json-dir DIR]... [--quiet] [--lobby-notices-after-ms N]
// Port 0 takes a free port; the port is printed ("listening on https://HOST:PORT") and written
// to the port file once the server accepts connections.

const fs = require('node:fs');
const path = require('node:path');
const { createServer } = require('./server');

const devserverDir = path.join(__dirname, '..');

function parseArgs(argv) {
  const options = { port: 0, host: '127.0.0.1', seedDir: path.join(devserverDir, 'seed'), jsonDirs: [], quiet: false };
  const valueOf = (i) => {
    if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
    return argv[i + 1];
  };
  for (let i = 0; i < argv.length; i++) {
    switch (argv[i]) {
      case '--port': options.port = Number(valueOf(i++)); break;
      case '--host': options.host = valueOf(i++); break;
      case '--port-file': options.portFile = valueOf(i++); break;
      case '--certs': options.certDir = valueOf(i++); break;
      case '--seed': options.seedDir = valueOf(i++); break;
      case '--json-dir': options.jsonDirs.push(valueOf(i++)); break;
      case '--quiet': options.quiet = true; break;
      case '--lobby-notices-after-ms': options.lobbyNoticesAfterMs = Number(valueOf(i++)); break;
      default: throw new Error(`unknown argument ${argv[i]}`);
    }
  }
  if (!options.certDir) throw new Error('--certs DIR is required (make it with make-certs.sh)');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error('bad --port');
  if (options.lobbyNoticesAfterMs !== undefined && !Number.isInteger(options.lobbyNoticesAfterMs)) throw new Error('bad --lobby-notices-after-ms');
  options.jsonDirs.push(path.join(options.seedDir, 'json'));
  return options;
}

function writePortFile(file, port) {
  const partial = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(partial, `${port}\n`);
  fs.renameSync(partial, file);
}

function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (error) {
    console.error(`devserver: ${error.message}`);
    process.exit(2);
  }
  const { server } = createServer(options);
  server.on('error', (error) => {
    console.error(`devserver: ${error.message}`);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const { port } = server.address();
    console.log(`listening on https://${options.host}:${port}`);
    if (options.portFile) writePortFile(options.portFile, port);
  });
  for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(0));
}

main();
