'use strict';
// What the game offers: the content-bundle list, the asset types, the store catalogue, the lobby
// promotions with their pictures and music, and the special sale.

const fs = require('node:fs');
const path = require('node:path');
const { ok, fail, codes, jsonReply } = require('../envelope');
const { authenticated } = require('./session');
const { dateText } = require('../server_date');

const hourMs = 3600 * 1000;

// One entry per casino, naming the bundle the build packs for it.
function bundleList(state) {
  const { urlPath, base_game_config, base_payline_config, override_game_config, override_payline_config, version_name } =
    state.catalogue.assetBundles;
  const configs = state.casinos.map((c) => ({ casino_id: c.casinoId, asset_bundle_name: c.assetBundleName }));
  return {
    urlPath,
    success: 'true',
    gameConfig: {
      override_casino_configs: [], override_payline_config, override_game_config,
      base_casino_configs: configs, base_payline_config, base_game_config, version_name,
    },
  };
}

function specialSale(state, now) {
  const { lobbyBanner, special, hoursLeft } = state.catalogue.specialSale;
  return { sysDate: dateText(now), success: 'true', lobbyBanner, special: { ...special, endDate: dateText(now + hoursLeft * hourMs) } };
}

// The kinds of promotion file served, by extension: popup and banner pictures, popup music.
const promotionFileTypes = { png: 'image/png', jpg: 'image/jpeg', wav: 'audio/wav' };

function promotionFile(state, name) {
  const match = /^[a-z0-9_]+\.([a-z]+)$/.exec(name);
  const type = match && promotionFileTypes[match[1]];
  if (!type) return fail(codes.badRequest, 'bad file name', 400);
  const file = path.join(state.seedDir, 'files', 'promotion', name);
  if (!fs.existsSync(file)) return fail(codes.notFound, 'no such file', 404);
  return { status: 200, headers: { 'content-type': type }, body: fs.readFileSync(file) };
}

// Tests start or end the special sale between refreshes: POST /_control/special-sale
// {"hoursLeft": h}, a sale ending h hours after each reply; 0 or less, none running.
function specialSaleControl(state) {
  return (method, operation, body) => {
    if (method !== 'POST' || operation !== 'special-sale') return null;
    if (typeof body?.hoursLeft !== 'number' || !Number.isFinite(body.hoursLeft)) return jsonReply(400, { error: 'hoursLeft must be a number' });
    state.catalogue.specialSale.hoursLeft = body.hoursLeft;
    return jsonReply(200, { ok: true });
  };
}

module.exports = function catalogueRoutes(router, state, ctx) {
  ctx.controls.push(specialSaleControl(state));
  const catalogue = state.catalogue;
  const get = (subPath, reply) => router.rest('GET', subPath, authenticated(state, reply));

  get('slot/api/assetbundle/:platform/:version/', ({ params }) => {
    const { platform, version } = catalogue.assetBundles;
    if (params.platform !== platform || params.version !== version) return fail(codes.notFound, 'no bundles for this version');
    return ok(bundleList(state));
  });
  get('slot/api/asset/all/', () => ok({ assets: catalogue.assets }));
  get('slot/api/products/android/', () => ok(catalogue.products));
  get('slot/api/products/item/', () => ok({ products: catalogue.itemProducts }));
  get('slot/api/products/:platform/special/', ({ params }) =>
    params.platform === 'android' ? ok(specialSale(state, Date.now())) : fail(codes.notFound, 'no store for this platform'));
  get('slot/api/lobby/promotion/', () => ok({ sysDate: dateText(Date.now()), ...catalogue.promotions }));

  // The promotion pictures and music, fetched as plain files.
  router.rest('GET', 'slot/files/promotion/:name', ({ params }) => promotionFile(state, params.name));
};
