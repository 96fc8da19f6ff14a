/* A reader's progress between visits: one short ASCII text of every page's state, the page shown
  last and a shuffled book's order, kept by a platform as suspend data, else in local storage.
  Also the answers to the SCORM script (totals, score, interactions). */
(K => {
"use strict";

var store = {
  lms: null, // whether a platform keeps the state; null: no SCORM script said
  pending: null, // a state handed over before the player was settled
  restored: null, // the state applied at start
  last: 0, // page k shown last (0: none yet)
  seenPages: [], // by page index: shown in this visit or an earlier one
  cleared: false, // "Start again" is reloading: write nothing more
  ended: false
};

// FNV-1a: a book published again with other pages gets another fingerprint, so an old state never
// lands on the wrong pages.
function fnv1a(text) {
  var bytes = unescape(encodeURIComponent(text)), h = 0x811c9dc5;
  for (var i = 0; i < bytes.length; i++) {
    h ^= bytes.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

var pad = (s, width) => String(s).padStart(width, "0");
var base36 = (n, width) => pad(n.toString(36), width);

var fp = "";
store.fingerprint = () => {
  if (!fp) {
    var text = K.pages.map(p => `${p.props.type || ""}:${p.props.id || ""}`).join(",");
    fp = base36(fnv1a(text) % 1679616, 4); // four base-36 digits
  }
  return fp;
};

var shuffled = () => K.book.desordenar === "1" && K.pages.length > 1;

function pageCode(page) {
  var a = page.activity;
  if (a?.solved) return "s";
  if (a?.scored && (a.state === "failed" || a.attempts > 0)) return a.reported ? "f" : "o";
  return a?.seen || store.seenPages[page.index] ? "v" : "-";
}

store.encode = () => {
  var pages = K.pages.map(page => {
    var a = page.activity || {};
    var score = Math.max(0, Math.min(100, Math.round((Number(a.score) || 0) * 100)));
    return pageCode(page) + Math.max(0, Math.min(35, a.attempts | 0)).toString(36) + base36(score, 2);
  }).join("");
  var text = ["B1", store.fingerprint(), K.pages.length, store.last, pages].join(".");
  if (shuffled()) text += "." + K.order.map(i => base36(i, 2)).join("");
  return text;
};

// Anything else than a state of this book is refused whole: half applied, it would show pages
// solved that never were.
store.decode = text => {
  var m = /^B1\.([0-9a-z]{4})\.(\d{1,4})\.(\d{1,4})\.((?:[-vofs][0-9a-z]{3})*)(?:\.([0-9a-z]*))?$/.exec(text);
  var n = K.pages.length, last = m && parseInt(m[3], 10);
  if (!m || m[1] !== store.fingerprint() || +m[2] !== n || last > n || m[4].length !== 4 * n) return null;
  var pages = m[4].match(/.{4}/g) || [], order = m[5] == null ? null : m[5].match(/../g) || [];
  pages = pages.map(g => ({ code: g[0], attempts: parseInt(g[1], 36), score: parseInt(g.substr(2), 36) / 100 }));
  order = order?.map(two => parseInt(two, 36));
  if (pages.some(p => p.score > 1) || order && (m[5].length !== 2 * n || order.some((i, k) => i >= n || order.indexOf(i) !== k))) return null;
  return { last, pages, order };
};

function apply(state, reorder) {
  if (reorder && state.order && shuffled()) K.order = state.order;
  K.pages.forEach((page, i) => {
    var p = state.pages[i];
    if (p.code !== "-") store.seenPages[i] = true;
    page.activity?.restore(p.code, p.attempts, p.score);
  });
  store.last = state.last;
  store.restored = state;
}

store.positionOf = k => K.order.indexOf(k - 1);

var preview = () => !!K.book.npax;
var local = () => store.lms !== true && !preview();

store.key = () => `kib:${location.pathname}:${store.fingerprint()}`;

// Private windows, full disks and file:// policies make storage throw; the book plays on.
function readLocal() {
  try { return window.localStorage.getItem(store.key()); } catch (e) { return null; }
}

store.save = () => {
  if (!K.settled || !local() || store.cleared) return;
  try { window.localStorage.setItem(store.key(), store.encode()); } catch (e) { /* ignored */ }
};

store.clear = () => {
  store.cleared = true;
  try { window.localStorage.removeItem(store.key()); } catch (e) { /* ignored */ }
};

// Before the view is built, so order and states are there from the first paint. The position to
// open, or null.
store.settle = () => {
  var fromLms = store.lms === true, state = fromLms ? store.pending && store.decode(store.pending) : !preview() && store.decode(readLocal());
  store.pending = null;
  if (!state) return null;
  apply(state, true);
  return fromLms && state.last > 0 ? store.positionOf(state.last) : null;
};

// A book read before in this browser offers to go on or to start again.
store.offerResume = () => {
  var state = store.restored, start = document.querySelector("#kib-cover .kib-cover-card #kib-start"), ui = K.ui;
  if (!local() || !state?.pages.some(p => p.code !== "-") || !start) return;
  var go = ui.button(K.t("continue"), () => {
    var pos = store.last > 0 ? store.positionOf(store.last) : 0;
    K.show(K.reachable(pos < 0 ? 0 : pos));
  }, "kib-start kib-continue");
  var again = ui.button(K.t("startAgain"), () => {
    if (!window.confirm(K.t("startAgainConfirm"))) return;
    store.clear();
    location.replace(location.pathname + location.search);
  }, "kib-restart");
  go.id = "kib-continue";
  again.id = "kib-restart";
  start.parentNode.insertBefore(ui.el("div", "kib-cover-actions"), start).append(go, start, again);
};

store.shown = pos => {
  if (pos >= 0) {
    var index = K.order[pos];
    store.seenPages[index] = true;
    store.last = index + 1;
  }
  store.save();
};

store.changed = () => store.save();

store.hidden = () => {
  store.save();
  K.report("gardar");
};

// Failed pages not yet reported are, the state is written once more.
store.end = () => {
  if (store.ended) return;
  store.ended = true;
  K.pages.forEach(page => page.activity?.leave());
  store.save();
  K.report("fin");
};

var scoredPages = () => K.pages.filter(p => p.activity?.scored);

store.bookScore = () => {
  var scored = scoredPages();
  if (!scored.length) return "";
  var total = scored.reduce((sum, p) => sum + Math.max(0, Math.min(1, Number(p.activity.score) || 0)), 0);
  return Math.round(100 * total / scored.length);
};

store.complete = () => K.pages.length > 0 && K.pages.every(p => store.seenPages[p.index]);

// SCORM 1.2 time span: HHHH:MM:SS.SS
store.timespan = ms => {
  var cs = Math.max(0, Math.round(ms / 10));
  var h = Math.floor(cs / 360000), m = Math.floor(cs % 360000 / 6000), s = Math.floor(cs % 6000 / 100);
  return `${pad(Math.min(h, 9999), 4)}:${pad(m, 2)}:${pad(s, 2)}.${pad(cs % 100, 2)}`;
};

store.interaction = k => {
  var a = K.pages[k - 1]?.activity;
  if (!a) return null;
  var out = {
    id: `Pagina${k}`,
    type: a.interaction || "",
    student_response: String(a.response ?? "").substr(0, 255),
    result: a.solved ? "correct" : "wrong",
    latency: ""
  };
  // From the page's first showing in this visit to its report.
  if (a.shownAt) out.latency = store.timespan((a.reportedAt || Date.now()) - a.shownAt);
  return out;
};

store.get = what => {
  switch (what) {
  case "total_activ": return scoredPages().length;
  case "total_ben": return scoredPages().filter(p => p.activity.solved).length;
  case "puntos": return store.bookScore();
  case "completo": return store.complete() ? "1" : "0";
  case "suspend_data": return store.encode();
  case "lugar": return store.last;
  default: return undefined;
  }
};

// `restaurar` comes before `lms`; a later one (another caller) still applies the states and opens
// the last page.
store.restore = text => {
  if (!K.settled) {
    store.pending = String(text ?? "");
    return true;
  }
  var state = store.decode(text);
  if (!state) return false;
  apply(state, false);
  K.view?.refreshStatus?.();
  if (state.last > 0) K.show(K.reachable(store.positionOf(state.last)), true);
  return true;
};

K.store = store;

})(KIB);
