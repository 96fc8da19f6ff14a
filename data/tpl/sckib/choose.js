/* Choose pages: multiple answer (1) and choose cards (24). Native radios when one option is
  right, else checkboxes; the whole option is the label. Right when the ticked set is the right
  set; wrong ticks get ✗, missed ones are not shown. */
(K => {
"use strict";
var ui = K.ui;

// Type 1: by the author's position; digits of `corr` past the options shown do not count.
function testOptions(p) {
  var feed = K.list(p.feed), corr = String(p.corr || ""), out = [];
  K.list(p.respuestas).forEach((text, i) => {
    if (K.norm(text, true)) out.push({ index: i, text, feed: feed[i] || "", right: corr.charAt(i) === "1" });
  });
  return out;
}

// Type 24: "flag||text||picture"; a card with neither text nor picture is an unused slot.
function cardOptions(p) {
  var out = [];
  K.list(p.etiquetas).forEach((item, i) => {
    var f = K.fields(item);
    if (K.norm(f[1], true) || f[2]) {
      out.push({ index: i, text: f[1] || "", picture: f[2] || "", right: f[0] === "1" });
    }
  });
  return out;
}

var rightOnes = options => options.filter(o => o.right).length;

function choose(act, box, p, page, options, cards) {
  var single = rightOnes(options) === 1;
  // A page without a right option only shows its options.
  var answerable = act.scored;
  var set = ui.el(answerable ? "fieldset" : "div", "kib-choices");
  var tag = answerable ? "legend" : "div";
  set.appendChild(p.texto ? ui.text(p.texto, "kib-question", tag) : ui.el(tag, "kib-sr", K.t("choose")));
  var list = ui.el("div", cards ? "kib-grid kib-choose" : "kib-options");
  var frame = K.colour(p.cfondo);
  var inputs = options.map((o, k) => {
    var label = ui.el(answerable ? "label" : "div", cards ? "kib-card kib-choice" : "kib-option");
    var input = ui.el("input", "", "", { type: single ? "radio" : "checkbox", name: "kib-choice-" + page.index });
    if (answerable) label.appendChild(input);
    if (cards) {
      if (frame) label.style.borderColor = frame;
      ui.add(label, ui.media(o.picture, o.text || ui.tr("picture", k + 1)));
      if (K.norm(o.text, true)) label.appendChild(ui.text(o.text, "kib-caption"));
    } else {
      label.appendChild(ui.el("span", "kib-option-mark", String.fromCharCode(65 + k)));
      label.appendChild(ui.text(o.text, "kib-option-text", "span"));
    }
    list.appendChild(label);
    return input;
  });
  set.appendChild(list);
  box.appendChild(set);
  if (!answerable) return;

  function ticked() {
    return options.filter((o, k) => inputs[k].checked)
      .map(o => String.fromCharCode(97 + o.index)).join(",");
  }

  // The comment of each ticked option, once checked.
  function comments() {
    options.forEach((o, k) => {
      var label = inputs[k].parentNode, note = label.querySelector(".kib-feed");
      note?.remove();
      if (inputs[k].checked && K.norm(o.feed, true)) label.appendChild(ui.text(o.feed, "kib-feed", "span"));
    });
  }

  function finish() {
    inputs.forEach(input => {
      if (input.checked) ui.mark(input, true);
      input.disabled = true;
    });
    set.classList.add("kib-done");
  }

  var check = ui.check(act, box, {
    answered: () => inputs.some(i => i.checked),
    check() {
      var right = true;
      options.forEach((o, k) => {
        var on = inputs[k].checked;
        if (on !== o.right) right = false;
        if (on && !o.right) ui.mark(inputs[k], false);
      });
      comments();
      if (right) {
        finish();
        act.right(ticked());
      } else {
        act.wrong(0, ticked());
      }
    }
  });
  // A changed choice starts afresh: no marks, no comments.
  set.addEventListener("change", () => {
    inputs.forEach(i => ui.unmark(i));
    list.querySelectorAll(".kib-feed").forEach(n => n.remove());
  });
  if (act.solved) {
    options.forEach((o, k) => { inputs[k].checked = o.right; });
    finish();
    check.sync();
  }
}

[["test", 1, testOptions], ["seleccionar", 24, cardOptions]].forEach(([name, type, options]) => K.register(name, {
  types: [type], interaction: "choice",
  activity: p => rightOnes(options(p)) > 0,
  render(box, p, page) { choose(this, box, p, page, options(p), type > 1); }
}));
})(KIB);
