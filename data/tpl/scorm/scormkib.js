/* Reports the reader's progress in a published book to a SCORM 1.2 learning management system.
 * The player calls kib_sc(variable, value); this script asks the player for its totals through
 * KIB.kib_dat. Without a management system around the page it does nothing. */
var kib_api = null;          /* the SCORM API object, once found */
var kib_start = null;        /* when the page was opened */
var kib_hasapi = false;
var kib_control = [];        /* per page: "0" open, "1" solved, "2" failed */
var kib_tries = [];          /* per page: attempts */
var kib_tp = 0;              /* pages */
var kib_ta = 0;              /* activities */
var kib_tb = 0;              /* solved activities */
var kib_completed = false;
var kib_valmax = 100;
var kib_visits = 0;

function kib_findin(win) {
  try {
    if (win.API) return win.API;
  } catch (e) { /* a window of another origin */ }
  var frames;
  try { frames = win.frames; } catch (e) { return null; }
  if (!frames) return null;
  for (var i = 0; i < frames.length; i++) {
    try {
      if (frames[i].API) return frames[i].API;
    } catch (e) { /* ignore */ }
  }
  return null;
}

function kib_getAPI() {
  var found = null;
  for (var round = 0; round < 500 && !found; round++) {
    var places = [window];
    try { if (window.parent && window.parent !== window) places.push(window.parent); } catch (e) {}
    try { if (window.top && window.top !== window) places.push(window.top); } catch (e) {}
    try { if (window.opener && !window.opener.closed) places.push(window.opener); } catch (e) {}
    for (var p = 0; p < places.length && !found; p++) found = kib_findin(places[p]);
  }
  if (found) {
    kib_api = found;
    kib_hasapi = true;
    window.status = "v API SCORM";
  } else {
    window.status = "X API";
  }
  return found;
}

function kib_get(name) {
  if (!kib_hasapi) return "";
  var v = kib_api.LMSGetValue(name);
  return v === null || v === undefined ? "" : String(v);
}

function kib_set(name, value) {
  if (kib_hasapi) kib_api.LMSSetValue(name, String(value));
}

function kib_player(a, b) {
  try {
    if (typeof KIB !== "undefined" && KIB && typeof KIB.kib_dat === "function") return KIB.kib_dat(a, b);
  } catch (e) { /* the player is not ready */ }
  return 0;
}

function kib_number(v) {
  var n = parseInt(v, 10);
  return isNaN(n) ? 0 : n;
}

function iniscorm() {
  kib_start = new Date();
  kib_getAPI();
  if (!kib_hasapi) return;
  kib_api.LMSInitialize("");
  if (kib_get("cmi.core.lesson_status") === "not attempted") kib_set("cmi.core.lesson_status", "incomplete");
  var max = kib_get("cmi.core.score.max");
  kib_valmax = max === "" ? 100 : kib_number(max);
}

function kib_interaction(t, field, value) {
  kib_set("cmi.interactions." + t + "." + field, value);
}

function kib_sc(variable, value) {
  var k = kib_number(value);
  if (variable === "totalp") {
    kib_tp = k;
    kib_ta = kib_number(kib_player("get", "total_activ"));
    for (var t = 0; t < kib_tp; t++) {
      kib_control[t] = "0";
      kib_tries[t] = 0;
      kib_interaction(t, "id", "Pagina" + (t + 1));
      kib_interaction(t, "result", "neutral");
      kib_interaction(t, "score.raw", 0);
      kib_interaction(t, "student_response", "");
    }
    kib_player("nome_usuario", kib_get("cmi.core.student_name"));
    var comments = kib_get("cmi.comments");
    kib_visits = comments === "" ? 0 : comments.split("-").length;
  } else if (variable === "paxina") {
    kib_control[k - 1] = "0";
    if (k >= kib_tp && kib_tp > 0) kib_completed = true;
  } else if (variable === "avben") {
    kib_interaction(k - 1, "id", "Pagina" + k);
    kib_interaction(k - 1, "result", "correct");
    if (kib_control[k - 1] !== "1") {
      kib_control[k - 1] = "1";
      kib_tries[k - 1] = (kib_tries[k - 1] || 0) + 1;
      kib_interaction(k - 1, "student_response", "Correcta   | Intentos:" + kib_tries[k - 1]);
    }
  } else if (variable === "avmal") {
    if (kib_control[k - 1] !== "1") {
      kib_interaction(k - 1, "id", "Pagina" + k);
      kib_interaction(k - 1, "result", "wrong");
      kib_control[k - 1] = "2";
      kib_tries[k - 1] = (kib_tries[k - 1] || 0) + 1;
      kib_interaction(k - 1, "student_response", "Incorrecta   | Intentos:" + kib_tries[k - 1]);
    }
  }
  kib_tb = kib_number(kib_player("get", "total_ben"));
}

function kib_pad(n, width) {
  var s = String(n);
  while (s.length < width) s = "0" + s;
  return s;
}

var kib_finished = false;

function salir() {
  if (!kib_hasapi || kib_finished) return;
  kib_finished = true;
  var seconds = Math.floor((new Date() - kib_start) / 1000);
  var h = Math.floor(seconds / 3600), m = Math.floor((seconds % 3600) / 60), s = seconds % 60;
  kib_set("cmi.core.session_time", kib_pad(h, 4) + ":" + kib_pad(m, 2) + ":" + kib_pad(s, 2));
  /* The score is scaled to the management system's maximum. */
  kib_tb = kib_ta > 0 ? Math.round(kib_tb * kib_valmax / kib_ta) : 0;
  kib_ta = kib_valmax;
  if (kib_completed) {
    kib_set("cmi.core.lesson_status", "completed");
    kib_set("cmi.comments", "[" + kib_visits + "] Completado con " + kib_tb + " sobre " + kib_ta + " - ");
  } else {
    kib_set("cmi.core.lesson_status", "incomplete");
    kib_set("cmi.comments", "[" + kib_visits + "] No completado" + " - ");
  }
  kib_set("cmi.core.score.raw", kib_tb);
  kib_set("cmi.core.score.max", kib_ta);
  kib_api.LMSFinish("");
}

if (window.addEventListener) {
  window.addEventListener("load", iniscorm);
  /* Whichever of the two a browser delivers when the page goes away; salir runs once. */
  window.addEventListener("pagehide", salir);
  window.addEventListener("beforeunload", salir);
}
