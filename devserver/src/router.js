'use strict';
// Routes by method and path pattern; ":name" matches one segment and hands it, decoded, to
// the handler as params.name. Areas register their handlers through rest() under the REST base
// or add() for paths of their own (the Graph stand-in); mount() hands every path under a prefix
// to one handler (the file host).

const { fail, codes } = require('./envelope');

function splitPath(path) {
  return path.split('/').slice(1);
}

function matchSegments(pattern, segments) {
  if (pattern.length !== segments.length) return null;
  const params = {};
  for (let i = 0; i < pattern.length; i++) {
    if (pattern[i].startsWith(':')) {
      try {
        params[pattern[i].slice(1)] = decodeURIComponent(segments[i]);
      } catch {
        return null;
      }
    } else if (pattern[i] !== segments[i]) {
      return null;
    }
  }
  return params;
}

class Router {
  constructor(restBase) {
    this.restBase = restBase.replace(/\/+$/, '');
    this.routes = [];
    this.mounts = [];
  }

  mount(method, prefix, handler) {
    this.mounts.push({ method, prefix: `${prefix.replace(/\/+$/, '')}/`, handler });
  }

  add(method, path, handler) {
    this.routes.push({ method, pattern: splitPath(path), handler });
  }

  rest(method, subPath, handler) {
    this.add(method, `${this.restBase}/${subPath.replace(/^\/+/, '')}`, handler);
  }

  // Returns the reply of the route that matches, or a not-found failure.
  async handle(exchange) {
    const segments = splitPath(exchange.path);
    for (const route of this.routes) {
      if (route.method !== exchange.method) continue;
      const params = matchSegments(route.pattern, segments);
      if (params) return route.handler({ ...exchange, params });
    }
    for (const mount of this.mounts) {
      if (mount.method === exchange.method && exchange.path.startsWith(mount.prefix)) {
        return mount.handler(exchange, exchange.path.slice(mount.prefix.length));
      }
    }
    return fail(codes.notFound, `no route for ${exchange.method} ${exchange.path}`, 404);
  }
}

module.exports = { Router };
