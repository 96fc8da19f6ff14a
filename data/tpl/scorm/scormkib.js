/* Reports the reader's progress in a published book to a SCORM 1.2 learning management system.
 * The player owns the page's life cycle and calls kib_sc(name, value); this script asks the player
 * for totals, interactions and the stored state through KIB.kib_dat. Without a management system
 * around the page it tells the player so ("lms" "0") and writes nothing. */
var kib_scorm = (function () {
  "use strict";

  /* Lower statuses never overwrite higher ones: a second visit must not undo a finished book. */
  var RANK = ["not attempted", "browsed", "incomplete", "failed", "completed", "passed"];

  var s = {
    api: null,
    live: false,        /* LMSInitialize accepted */
    review: false,      /* lesson_mode "review": look, change nothing */
    finished: false,
    started: 0,
    status: "",         /* the status the LMS holds now */
    startRaw: null,     /* the score the LMS held at start */
    mastery: null,
    count: 0,           /* interactions recorded, ours and earlier ones */
    recorded: {}        /* page k -> an interaction was written in this session */
  };

  /* ---------- finding the API ---------- */

  function apiOf(win) {
    try {
      if (win.API) return win.API;
      for (var i = 0; i < win.frames.length; i++) {
        try { if (win.frames[i].API) return win.frames[i].API; } catch (e) { /* another origin */ }
      }
    } catch (e) { /* another origin */ }
    return null;
  }

  /* The LMS puts API on the window that opens the SCO, some levels up, or on the window that
     opened it as a pop-up. */
  function findChain(win) {
    for (var depth = 0; win && depth < 500; depth++) {
      var found = apiOf(win);
      if (found) return found;
      var up = null;
      try { up = win.parent; } catch (e) { up = null; }
      if (!up || up === win) return null;
      win = up;
    }
    return null;
  }

  function kib_getAPI() {
    var found = findChain(window);
    if (!found) {
      try { if (window.opener && !window.opener.closed) found = findChain(window.opener); } catch (e) { found = null; }
    }
    try { window.status = found ? "v API SCORM" : "X API"; } catch (e) { /* not writable */ }
    return found;
  }

  /* ---------- talking to the LMS and to the player ---------- */

  function get(name) {
    try {
      var v = s.api.LMSGetValue(name);
      return v === null || v === undefined ? "" : String(v);
    } catch (e) {
      return "";
    }
  }

  function set(name, value) {
    if (!s.live || s.review || s.finished) return false;
    try {
      return String(s.api.LMSSetValue(name, String(value))) === "true";
    } catch (e) {
      return false;
    }
  }

  function commit() {
    if (!s.live || s.review) return;
    try { s.api.LMSCommit(""); } catch (e) { /* the LMS keeps what it has */ }
  }

  function player(what, value) {
    try {
      if (typeof KIB !== "undefined" && KIB && typeof KIB.kib_dat === "function") return KIB.kib_dat(what, value);
    } catch (e) { /* the player could not answer */ }
    return null;
  }

  function number(v) {
    var n = parseFloat(v);
    return isNaN(n) ? null : n;
  }

  function rank(status) { return RANK.indexOf(status); }

  function raise(status) {
    if (rank(status) > rank(s.status) && set("cmi.core.lesson_status", status)) s.status = status;
  }

  function pad(n, width) {
    var t = String(n);
    while (t.length < width) t = "0" + t;
    return t;
  }

  /* SCORM 1.2 time span, HHHH:MM:SS.SS */
  function timespan(ms) {
    var cs = Math.max(0, Math.round(ms / 10));
    var h = Math.min(9999, Math.floor(cs / 360000)), m = Math.floor(cs % 360000 / 6000), sec = Math.floor(cs % 6000 / 100);
    return pad(h, 4) + ":" + pad(m, 2) + ":" + pad(sec, 2) + "." + pad(cs % 100, 2);
  }

  /* ---------- what every change writes ---------- */

  function common() {
    var data = player("get", "suspend_data");
    /* SCORM 1.2 holds at most 4096 characters; a longer state is not sent half. */
    if (data && String(data).length <= 4096) set("cmi.suspend_data", data);
    var place = player("get", "lugar");
    if (place !== null && place !== undefined) set("cmi.core.lesson_location", place);
    var total = number(player("get", "total_activ"));
    var raw = number(player("get", "puntos"));
    if (total > 0 && raw !== null) {
      if (s.startRaw !== null && raw < s.startRaw) raw = s.startRaw;
      set("cmi.core.score.raw", Math.round(raw));
      set("cmi.core.score.min", "0");
      set("cmi.core.score.max", "100");
    }
    if (String(player("get", "completo")) === "1") {
      var score = raw !== null ? raw : s.startRaw;
      if (s.mastery === null || score === null) raise("completed");
      else raise(score >= s.mastery ? "passed" : "failed");
    } else {
      raise("incomplete");
    }
    set("cmi.core.exit", rank(s.status) >= rank("failed") ? "" : "suspend");
  }

  function interaction(k) {
    var d = player("interaccion", k);
    if (!d) return;
    var at = "cmi.interactions." + s.count + ".";
    /* No id, no interaction: the next one takes this index, so the list keeps no gap. */
    if (!set(at + "id", d.id || "Pagina" + k)) return;
    s.count++;
    s.recorded[k] = true;
    if (d.type) set(at + "type", d.type);
    if (d.student_response) set(at + "student_response", String(d.student_response).substr(0, 255));
    set(at + "result", d.result === "correct" ? "correct" : "wrong");
    if (d.latency) set(at + "latency", d.latency);
  }

  /* ---------- start ---------- */

  function start() {
    if (s.started) return;
    s.started = new Date().getTime();
    s.api = kib_getAPI();
    if (s.api) {
      try { s.live = String(s.api.LMSInitialize("")) === "true"; } catch (e) { s.live = false; }
    }
    if (!s.live) {
      player("lms", "0");
      return;
    }
    s.review = get("cmi.core.lesson_mode") === "review";
    s.status = get("cmi.core.lesson_status");
    s.startRaw = number(get("cmi.core.score.raw"));
    s.mastery = number(get("cmi.student_data.mastery_score"));
    s.count = Math.max(0, parseInt(get("cmi.interactions._count"), 10) || 0);
    var data = get("cmi.suspend_data");
    if (s.status === "" || s.status === "not attempted") raise("incomplete");
    /* The state first, so the player opens its pages already restored. */
    if (data) player("restaurar", data);
    player("lms", "1");
    player("nome_usuario", get("cmi.core.student_name"));
  }

  /* ---------- the player's calls ---------- */

  function sc(name, value) {
    if (!s.live || s.finished) return;
    var k = parseInt(value, 10);
    if (name === "paxina") {
      set("cmi.core.lesson_location", k);
      /* The last page not yet seen is seen: the book is complete now, not at the next save. */
      if (rank(s.status) < rank("failed") && String(player("get", "completo")) === "1") {
        common();
        commit();
      }
    } else if (name === "avben" || name === "avmal") {
      if (!s.recorded[k]) interaction(k);
      common();
      commit();
    } else if (name === "totalp" || name === "estado" || name === "gardar") {
      common();
      commit();
    } else if (name === "fin") {
      if (!s.review) {
        common();
        set("cmi.core.session_time", timespan(new Date().getTime() - s.started));
        commit();
      }
      s.finished = true;
      try { s.api.LMSFinish(""); } catch (e) { /* nothing more to tell */ }
    }
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();

  return { sc: sc, start: start, getAPI: kib_getAPI };
})();

function kib_sc(name, value) { return kib_scorm.sc(name, value); }
