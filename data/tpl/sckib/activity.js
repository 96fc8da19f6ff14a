/* What every page shares: state ("open", "failed", "solved"; solved is final), attempts, best
  score, the one report (avben or avmal, estado after), feedback, the clock and the resume.
  Renderers: K.register(jsonName, {types: [n], activity(props) -> scored?,
  informs(props) -> only shows (no warning), interaction (SCORM type), render(box, props, page),
  showSolved (else render draws a restored solved page)}), `this` the Activity; answers live in
  closures only. A check calls this.right(response) or this.wrong(share, response), share 0..1
  or [right, of] ("4 of 6 right"). Games call this.mistake(text) for a wrong move (no attempt);
  this.touch() when acting after a wrong check. this.startClock(seconds, onEnd): at zero
  onEnd() may return the share got; the round is lost. */
(K => {
"use strict";

function Activity(page, renderer) {
  Object.assign(this, { page, props: page.props || {}, renderer, state: "open", attempts: 0, mistakes: 0, score: 0,
    reported: false, seen: false, seconds: null, response: "", shownAt: 0, reportedAt: 0, restored: false });
  var scored = renderer?.activity;
  try {
    if (typeof scored === "function") scored = scored.call(renderer, this.props);
  } catch (e) {
    scored = false;
  }
  this.scored = !!scored && !page.error;
  this.interaction = renderer?.interaction;
  if (typeof this.interaction === "function") this.interaction = this.interaction(this.props);
  if (renderer?.activity && !this.scored && !page.error && !renderer.informs?.(this.props)) {
    console.warn(`Page ${page.index + 1} (${this.props.type}) has no answer to check; it only informs.`);
  }
}

var A = Activity.prototype;

Object.defineProperty(A, "solved", { get() { return this.state === "solved"; } });

A.number = function () { return this.page.index + 1; };

A.changed = function () {
  K.view?.refreshStatus();
  K.store?.changed?.(this);
};

A.show = function () {
  if (!this.shownAt) this.shownAt = Date.now();
  if (this.seen) return;
  this.seen = true;
  this.changed();
};

// Final: a later wrong check changes nothing.
A.right = function (response) {
  if (this.solved || !this.scored) return;
  this.attempts++;
  this.state = "solved";
  this.score = 1;
  if (response != null) this.response = String(response);
  this.stopClock();
  this.send();
  this.feedback(true);
  this.changed();
};

A.wrong = function (share, response) {
  if (this.solved || !this.scored) return;
  var counts = Array.isArray(share) ? share : null;
  var part = counts ? (counts[1] ? counts[0] / counts[1] : 0) : Number(share) || 0;
  part = Math.max(0, Math.min(1, part));
  this.attempts++;
  this.state = "failed";
  if (response != null) this.response = String(response);
  var better = part > this.score;
  if (better) this.score = part;
  if (this.reported && better) K.report("estado", this.number());
  this.feedback(false, counts && counts[1] > 1 ? counts : null);
  this.changed();
};

A.mistake = function (text) {
  this.mistakes++;
  if (text) this.say(text);
};

// After a wrong check: open again, the banner goes.
A.touch = function () {
  if (this.state === "failed") {
    this.state = "open";
    this.changed();
  }
  if (K.view && this.isShown()) K.view.clearMessage();
};

A.isShown = function () {
  return K.current >= 0 && K.pages[K.order[K.current]] === this.page;
};

A.say = text => { if (K.view && text) K.view.say(text); };

A.send = function () {
  if (this.reported) return K.report("estado", this.number());
  this.reported = true;
  this.reportedAt = Date.now();
  K.report(this.solved ? "avben" : "avmal", this.number());
};

// Leaving (or the session's end) makes a failed page's one report.
A.leave = function () {
  if (this.scored && !this.reported && this.attempts > 0 && !this.solved) {
    this.send();
    this.changed();
  }
};

// "1": the book's text, "0": none; the editor's fill-ins for switched-on empty messages are said in
// the player's words.
A.message = function (good) {
  var own = this.props[good ? "mensaben" : "mensamal"];
  own = own == null ? "" : String(own).trim();
  if (own === "0") return "";
  var text = own && own !== "1" ? own : String(K.book[good ? "ben" : "mal"] || "").trim();
  if (text === "CORRECTO") return K.t("wellDone");
  if (text === "INCORRECTO") return K.t("tryAgain");
  return K.plain(text);
};

A.feedback = function (good, counts) {
  if (!K.view || this.restored) return;
  var text = this.message(good) || K.t(good ? "right" : "notRight");
  // Two sentences, each ended, or a screen reader reads "Try again 1 of 6 right" as one.
  if (counts) text = text.replace(/[^.!?…:]$/, "$&.") + " " + K.ui.tr("partOf", counts[0], counts[1]) + ".";
  K.view.message(text, good, good ? K.book.sonben : K.book.sonmal);
};

A.startClock = function (seconds, onEnd) {
  this.stopClock();
  this.seconds = Math.max(1, Math.round(seconds));
  this.clockView?.(this.seconds);
  this.clock = setInterval(() => {
    if (document.hidden || !this.isShown()) return;
    this.seconds--;
    this.clockView?.(this.seconds);
    if (this.seconds > 0) return;
    this.stopClock();
    this.wrong(onEnd?.() || 0, this.response || "time");
  }, 1000);
};

A.stopClock = function () {
  if (this.clock) clearInterval(this.clock);
  this.clock = null;
};

// "-" never shown, "v" seen, "o" failed unreported, "f" reported failed, "s" solved (read-only,
// silent).
A.restore = function (code, attempts, score) {
  this.attempts = Math.max(0, parseInt(attempts, 10) || 0);
  this.score = Math.max(0, Math.min(1, Number(score) || 0));
  this.seen = code !== "-";
  if (!this.scored) {
    this.state = "open";
  } else if (code === "s") {
    this.state = "solved";
    this.score = 1;
    this.reported = true;
    this.restored = true;
    if (this.page.rendered && K.view) K.view.rerender(this.page);
  } else if (code === "o" || code === "f") {
    this.state = "failed";
    this.reported = code === "f";
  }
  K.view?.refreshStatus();
};

K.Activity = Activity;
})(KIB);
