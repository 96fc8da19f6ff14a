/* The external activity: another web page framed in the book. It reports a result only from
   a readable frame: a relative address in a served book. */
(K => {
"use strict";
var ui = K.ui;

function address(p) { return K.decode(p.externa || "").trim(); }

K.register("externa", {
  types: [16], interaction: "performance",
  activity(p) {
    var a = address(p);
    return !!K.norm(p.estado, true) && /^https?:$/.test(location.protocol) && !!a && !/^([a-z][\w+.-]*:|\/\/|<)/i.test(a);
  },
  // No result asked for, or opened from files (no frame can report there): it only shows.
  informs: p => !K.norm(p.estado, true) || !/^https?:$/.test(location.protocol),
  render(box, p) {
    var act = this, code = address(p), frame;
    if (!code) return;
    if (code.charAt(0) === "<") {
      var t = document.createElement("template");
      t.innerHTML = code;
      frame = box.appendChild(ui.el("div", "kib-external"));
      return frame.appendChild(ui.clean(t.content, true));
    }
    frame = box.appendChild(ui.el("iframe", "kib-external"));
    frame.src = code;
    frame.title = K.plain(p.altimaxe) || K.t("activity");
    frame.setAttribute("allowfullscreen", "");
    [["width", p.dimx], ["height", p.dimy]].forEach(d => {
      var v = String(d[1] || "");
      if (v) frame.style[d[0]] = /^\d+$/.test(v) ? v + "px" : v;
    });
    // No browser rings a frame whose page holds the focus: the book does.
    var ring = () => frame.classList.toggle("kib-focus", document.activeElement === frame);
    addEventListener("blur", ring);
    addEventListener("focus", ring);
    box.appendChild(ui.link(code, K.t("openNew"), "kib-more"));
    if (!act.scored || act.solved) return;
    // The framed page tells its result in a variable of its window, read every second.
    var poll = setInterval(() => {
      if (!frame.isConnected || act.solved) return clearInterval(poll);
      try {
        var w = frame.contentWindow, done = w[K.plain(p.estado).trim()], tries = parseInt(w[K.plain(p.intentos).trim()], 10);
        if (done === true || Number(done) >= 1) {
          if (tries > 0) act.attempts = tries - 1;
          act.right(String(done));
        }
      } catch (e) { /* not readable yet */ }
    }, 1000);
  }
});
})(KIB);
