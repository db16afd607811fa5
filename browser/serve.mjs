// A static server for the built page on 127.0.0.1: what ./web serves and the browser tests open.
// Files go out compressed (brotli, else gzip) when the browser accepts it, compressed once and
// kept while the file is unchanged; only files inside the page's folder are served.
// Usage: node serve.mjs SITE_DIR PORT
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
// Already compressed: sent as they are.
const PACKED = new Set(['.png', '.ogg']);

function compressed(body, encoding) {
  if (encoding === 'br')
    return zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } });
  return zlib.gzipSync(body, { level: 9 });
}

export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const kept = new Map();  // file + encoding -> { stamp, body }
  const server = createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let stat;
    try {
      stat = statSync(file);
      if (!stat.isFile()) throw new Error('not a file');
    } catch {
      response.writeHead(404).end();
      return;
    }
    const accepts = request.headers['accept-encoding'] || '';
    const extension = path.extname(file);
    const encoding = PACKED.has(extension) || stat.size < 512 ? null
      : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
    const stamp = `${stat.size}:${stat.mtimeMs}`;
    const key = `${file}\n${encoding}`;
    let entry = kept.get(key);
    if (!entry || entry.stamp !== stamp) {
      const raw = readFileSync(file);
      entry = { stamp, body: encoding ? compressed(raw, encoding) : raw };
      kept.set(key, entry);
    }
    const headers = {
      'Content-Type': TYPES[extension] || 'application/octet-stream',
      'Content-Length': entry.body.length,
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : entry.body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, close: () => server.close() });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  const { url } = await serve(site, Number(port));
  console.log(`Serving the game: open ${url} (Ctrl+C stops)`);
}
