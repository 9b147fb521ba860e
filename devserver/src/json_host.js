'use strict';
// The JSON host: documents and content bundles served as files from folders, first folder
// that has the file wins. A path that leaves its folder is refused.

const fs = require('node:fs');
const path = require('node:path');
const { fail, codes } = require('./envelope');

const types = { '.js': 'application/json', '.json': 'application/json', '.txt': 'text/plain' };

// The file's place under root, or null when the path is not a plain relative file path.
function resolveInside(root, relative) {
  let decoded;
  try {
    decoded = decodeURIComponent(relative);
  } catch {
    return null;
  }
  const segments = decoded.split('/');
  if (segments.some((s) => s === '' || s === '.' || s === '..' || s.includes('\\') || s.includes('\0'))) return null;
  const file = path.resolve(root, ...segments);
  return file.startsWith(path.resolve(root) + path.sep) ? file : null;
}

function fileReply(file) {
  return {
    status: 200,
    headers: { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' },
    body: fs.readFileSync(file),
  };
}

module.exports = function jsonHostRoutes(router, roots, basePath) {
  router.mount('GET', basePath, (exchange, relative) => {
    for (const root of roots) {
      const file = resolveInside(root, relative);
      if (file === null) return fail(codes.badRequest, 'bad file path', 400);
      if (fs.existsSync(file) && fs.statSync(file).isFile()) return fileReply(file);
    }
    return fail(codes.notFound, 'no such file', 404);
  });
};
