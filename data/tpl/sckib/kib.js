/* The player of published KIB books: the KIB object, the renderer registry, book data,
  navigation and the bridge to the SCORM script. A classic script: books open from file://,
  where modules are refused. Renderers are found by the page type number the data carries
  ("tipo"), never guessed: one JSON name may stand for several types ("frases" is 8 and 48). */
var KIB = (() => {
"use strict";

var K = {
  version: "1.0",
  byNumber: {}, // renderers by page type number
  book: {},
  pages: [], // in publishing order
  order: [], // reading order: indexes into pages
  current: -1, // position in order; -1 is the cover
  learner: "",
  started: false
};

K.register = (name, r) => {
  r.name = name;
  for (var n of r.types) K.byNumber[n] = r;
  return r;
};

K.rendererFor = props => K.byNumber[props?.tipo] || null;

// A raw line break or tab left in a text slot would make the page unreadable: escaped, parsed
// again.
K.parseData = text => {
  text = (text || "").trim();
  if (!text) return null;
  try {
    return JSON.parse(text);
  } catch (e) {
    return JSON.parse(text.replace(/"(?:[^"\\]|\\[^])*"/g,
      str => str.replace(/[\0-\x1f]/g, c => JSON.stringify(c).slice(1, -1))));
  }
};

K.fields = item => String(item ?? "").split("||");

K.list = v => v == null || v === "" ? [] : [].concat(v);

// An accented letter or emoji is one.
K.chars = s => Array.from(K.decode(s)).length;

var entityBox;
// The publisher writes apostrophes as &#39;.
K.decode = s => {
  s = String(s ?? "");
  if (!s.includes("&")) return s;
  entityBox ||= document.createElement("textarea");
  entityBox.innerHTML = s;
  return entityBox.value;
};

// The publisher's line breaks made spaces.
K.plain = s => K.decode(String(s ?? "").replace(/<\/?br\s*\/?>/gi, " "));

// Unless exact, case, the typographic apostrophe and closing punctuation do not count.
K.norm = (s, exact) => {
  s = K.plain(s).normalize("NFC").replace(/\s+/g, " ").trim();
  if (exact) return s;
  return s.replace(/[\s.!?…]+$/, "").replace(/[’‘]/g, "'").toLowerCase();
};

// Alternatives separated by "|".
K.same = (given, expected, exact) => {
  var g = K.norm(given, exact);
  if (!g && K.norm(expected, exact)) return false;
  return String(expected ?? "").split("|").some(alt => K.norm(alt, exact) === g);
};

// "," or "." as decimal mark, spaces between digit groups; NaN when not one number.
K.number = text => {
  var s = K.plain(text).replace(/[\s\u00a0\u202f\u2009]+/g, "").replace(/^[\u2212\u2013]/, "-");
  if (!/^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/.test(s)) return NaN;
  return parseFloat(s.replace(",", "."));
};

K.colour = s => {
  s = String(s || "").replace(/^#/, "");
  return /^[0-9a-fA-F]{6}$/.test(s) ? "#" + s.toLowerCase() : "";
};

K.isDark = hex => {
  var c = parseInt(K.colour(hex).substr(1), 16);
  return c >= 0 && (0.299 * (c >> 16) + 0.587 * (c >> 8 & 255) + 0.114 * (c & 255)) < 140;
};

K.extension = ref => {
  var name = String(ref || "").split(/[?#]/)[0], dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.substr(dot + 1).toLowerCase();
};

K.mediaKind = ref => {
  var ext = K.extension(ref);
  if (/^(jpg|jpeg|gif|png|webp|svg|bmp)$/.test(ext)) return "image";
  if (/^(mp3|acc|aac|ogg|oga|wav|m4a|opus)$/.test(ext)) return "sound";
  if (/^(mp4|webm|wbm|ogv|flv|f4v|m4v)$/.test(ext)) return "video";
  if (ext === "swf") return "flash";
  return ext ? "file" : "";
};

// The publisher's replacements in media file names, for the names the book object gives as typed.
var SANITIZE = {
  _: " ", _a: "àáâãäª", _e: "èéêë", _i: "ìíîï", _o: "òóôõöº", _u: "ùúû", uu: "ü", A: "ÀÁÂÃÄ",
  E: "ÈÉÊË", I: "ÌÍÎ", O: "ÒÓÔ", _O: "ÕÖ", _U: "ÙÚÛ", UU: "Ü", cc: "ç", CC: "Ç", nn: "ñ", NN: "Ñ"
};
K.sanitizeName = name => {
  for (var to in SANITIZE) name = name.replace(new RegExp(`[${SANITIZE[to]}]`, "g"), to);
  return name;
};

K.bookMedia = name => {
  name = String(name || "");
  if (!name || /^\d+$/.test(name)) return "";
  if (/^[a-z]+:/i.test(name) || name.includes("/")) return name;
  return (K.book.recursos ? K.book.recursos + "/" : "") + K.sanitizeName(name);
};

// Seeded: a page looks the same every time it is opened.
K.random = seed => {
  var s = (Number(seed) || 1) * 2654435761 % 4294967296;
  return () => {
    s = (s * 1664525 + 1013904223) % 4294967296;
    return s / 4294967296;
  };
};

// Fixed by ?kibseed=N (tests), else new per round.
K.seed = () => {
  var m = /[?&]kibseed=(\d+)/.exec(location.search);
  return m ? parseInt(m[1], 10) : Math.floor(Math.random() * 4294967295) + 1;
};

function mix(items, rnd) {
  var a = items.slice();
  for (var i = a.length - 1; i > 0; i--) {
    var j = Math.floor(rnd() * (i + 1)), t = a[i];
    a[i] = a[j];
    a[j] = t;
  }
  return a;
}

K.shuffle = (items, seed) => {
  var a = mix(items, K.random(seed));
  // A shuffle that leaves everything in place would give the answer away.
  if (a.length > 1 && a.every((x, k) => x === items[k])) a.push(a.shift());
  return a;
};

// lang.js fills every language's table whole.
K.t = key => {
  var langs = K.lang || {}, table = langs[String(K.book.idioma || "ENG").toUpperCase()] || langs.ENG || {};
  return table[key] ?? langs.ENG?.[key] ?? key;
};

K.kib_dat = (what, value) => {
  if (what === "get") {
    if (value === "total_paxinas") return K.pages.length;
    if (value === "nome_usuario") return K.learner;
    return K.store.get(value) ?? null;
  }
  if (what === "nome_usuario") {
    K.learner = K.decode(value);
    if (K.settled) K.view.showLearner(K.learner);
    return K.learner;
  }
  if (what === "interaccion") return K.store.interaction(parseInt(value, 10));
  if (what === "restaurar") return K.store.restore(value);
  if (what === "lms") {
    K.store.lms = String(value) === "1";
    if (K.started) settle();
    return true;
  }
  return null;
};

K.report = (variable, value) => {
  if (typeof window.kib_sc !== "function") return;
  try {
    window.kib_sc(variable, value);
  } catch (e) {
    console.warn(`kib_sc(${variable}) failed: ${e.message}`);
  }
};

// The teacher's lock: an unsolved scored page may keep the reader from moving on ("dpasar") or back
// ("ipasar"; the cover too).
var here = () => K.current >= 0 ? K.pages[K.order[K.current]] : null;

K.locked = pos => {
  var act = here()?.activity;
  if (!act?.scored || act.solved || pos === K.current) return false;
  return pos > K.current ? act.props.dpasar === "1" : act.props.ipasar === "1";
};

// The furthest position the start, the address or a resume may open: not past a page that holds the
// reader until solved.
K.reachable = pos => {
  for (var i = 0; i < pos && i < K.order.length; i++) {
    var act = K.pages[K.order[i]].activity;
    if (act?.scored && !act.solved && act.props.dpasar === "1") return i;
  }
  return pos;
};

// pos -1 is the cover; false when the lock holds. force (start, resume): no lock, but never past
// K.reachable.
K.show = (pos, force) => {
  pos = Math.max(-1, Math.min(K.order.length - 1, pos));
  if (force) pos = K.reachable(pos);
  else if (K.locked(pos)) {
    K.view.refused();
    return false;
  }
  var moved = pos !== K.current;
  if (moved) here()?.activity?.leave();
  K.current = pos;
  K.view.show(pos, moved && !force);
  if (pos >= 0) K.pages[K.order[pos]].activity.show();
  K.store.shown(pos);
  if (pos >= 0 && K.announced) K.report("paxina", K.order[pos] + 1);
  return true;
};

K.next = () => K.show(K.current + 1);
K.previous = () => K.show(K.current - 1);
K.first = () => K.show(0);
K.last = () => K.show(K.order.length - 1);
K.cover = () => K.show(-1);

// A page number jumps; an address (a web page, a file of the book) opens beside the book.
K.salto = target => {
  target = K.decode(target).trim();
  if (!target) return;
  if (/^\d+$/.test(target)) {
    var number = parseInt(target, 10);
    if (number === 0) return K.cover();
    var pos = K.order.findIndex(index => K.pages[index].number === number);
    return K.show(pos < 0 ? number - 1 : pos);
  }
  if (/^[+-]\d+$/.test(target)) return K.show(K.current + parseInt(target, 10));
  if (/^(https?|mailto):/i.test(target) || !/^[a-z][\w+.-]*:/i.test(target)) window.open(target.replace(/^www\./i, "https://$&"), "_blank", "noopener");
};

function readPages() {
  document.querySelectorAll(".kib-page").forEach((section, i) => {
    var data = null, error = null;
    try {
      data = K.parseData(section.querySelector("script.kib-data")?.textContent);
    } catch (e) {
      error = e;
    }
    var props = data?.properties || {};
    K.pages.push({
      index: i, number: parseInt(props.id || section.getAttribute("data-page") || (i + 1), 10), props, section,
      fragment: section.querySelector(".kib-fragment"), error: error ? error.message : (data ? null : "no data"),
      activity: null, rendered: false
    });
  });
}

function readBook() {
  try {
    K.book = K.parseData(document.getElementById("kib-confkib")?.textContent) || {};
  } catch (e) {
    K.book = {};
    console.error("The book settings could not be read: " + e.message);
  }
}


function announce() {
  if (K.announced) return;
  K.announced = true;
  K.report("totalp", K.pages.length);
  if (K.current >= 0) K.report("paxina", K.order[K.current] + 1);
}

function hashPosition() {
  var m = /^#p(\d+)$/.exec(location.hash);
  return m ? Math.min(parseInt(m[1], 10), K.order.length) - 1 : null;
}

// Where reading starts: a preview's page, else the address (#p3), else where a platform's state was
// left, else the cover.
function startPosition(restored) {
  var start = hashPosition() ?? (restored == null ? -1 : restored);
  var wanted = parseInt(K.book.npax, 10);
  if (wanted >= 1 && wanted <= K.order.length) start = wanted - 1;
  return K.reachable(start);
}

// An address changed by hand, a link or Back turns the page like any move; one without "#" is the
// cover, a bare "#" (an author's empty link) no move. The player's own updates fire no hashchange.
function followAddress() {
  var pos = location.href.includes("#") ? hashPosition() : -1;
  if (pos != null && pos !== K.current && !K.show(pos)) K.view.address(K.current);
}

function settle() {
  if (K.settled) return;
  K.settled = true;
  var restored = K.store.settle();
  K.view.build();
  if (K.learner) K.view.showLearner(K.learner);
  K.show(startPosition(restored), true);
  K.store.offerResume();
  announce();
}

K.start = () => {
  if (K.started) return;
  K.started = true;
  readBook();
  readPages();
  // Every page's activity at once: the SCORM script's totals are right before any visit.
  K.pages.forEach(page => { page.activity = new K.Activity(page, K.rendererFor(page.props)); });
  K.order = K.pages.map((p, i) => i);
  if (K.book.desordenar === "1") K.order = mix(K.order, Math.random);
  // The SCORM script tells from its DOMContentLoaded handler whether a platform keeps the state.
  if (typeof window.kib_sc === "function" && K.store.lms === null && document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", settle);
  } else {
    settle();
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && K.settled) K.store.hidden();
  });
  window.addEventListener("pagehide", () => { if (K.settled) K.store.end(); });
  window.addEventListener("hashchange", () => { if (K.settled) followAddress(); });
};

return K;
})();

// The SCORM script and older books call these as globals.
function kib_dat(what, value) { return KIB.kib_dat(what, value); }
