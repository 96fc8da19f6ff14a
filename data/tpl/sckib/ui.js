/* Building blocks of the pages: elements, plain and rich texts, media, cards and a scaled stage
  for things placed in editor pixels. The answering patterns are in patterns.js. */
(K => {
"use strict";

var ui = {};
var classes = (base, cls) => cls ? base + " " + cls : base;

ui.set = (node, attrs) => {
  for (var k in attrs) node.setAttribute(k, attrs[k]);
  return node;
};

ui.el = (tag, cls, text, attrs) => {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text != null && text !== "") e.textContent = K.plain(text);
  return ui.set(e, attrs);
};

ui.add = (parent, child) => {
  if (child) parent.appendChild(child);
  return child;
};

// A plain field (question, option, caption, message) as typed: nothing in it is markup; line breaks
// stay.
ui.text = (s, cls, tag) => {
  var e = ui.el(tag || "div", classes("kib-text", cls));
  e.textContent = K.decode(String(s ?? "").replace(/<\/?br\s*\/?>/gi, "\n"));
  return e;
};

// The editor's small HTML dialect: <font size> counts points, not HTML's 1..7 steps; links to
// addresses open beside the book.
ui.rich = (html, cls) => {
  var box = ui.el("div", classes("kib-rich", cls)), t = ui.el("template");
  t.innerHTML = String(html ?? "");
  box.append(ui.clean(t.content));
  return box;
};

// Author HTML filtered to the editor's dialect: formatting, lists, tables, pictures and links stay;
// scripts, styles, forms go, unknown elements leave their text; no event attributes, no script
// addresses but the menu's page jumps.
var DIALECT = ("a abbr address b big blockquote br caption center cite code col colgroup dd del dfn div dl dt em " +
        "figcaption figure font h1 h2 h3 h4 h5 h6 hr i img ins kbd li mark ol p pre q s samp small span " +
        "strike strong sub sup table tbody td tfoot th thead tr tt u ul audio video source").split(" ");
var EMBEDS = ["iframe", "object", "embed", "param"];
var DROP = "script, style, link, meta, base, form, input, button, select, textarea, template, noscript, title, head";
var MENU_JUMP = /^\s*javascript:\s*KIB\.salto\('[+-]?\d+'\)\s*;?\s*$/i;

ui.clean = (root, keepEmbeds) => {
  var bad = root.querySelectorAll(DROP + (keepEmbeds ? "" : ", " + EMBEDS.join(", ")));
  bad.forEach(n => n.remove());
  for (var node of root.querySelectorAll("*")) {
    var tag = node.localName.toLowerCase();
    if (!DIALECT.includes(tag) && !(keepEmbeds && EMBEDS.includes(tag))) {
      while (node.firstChild) node.parentNode.insertBefore(node.firstChild, node);
      node.remove();
      continue;
    }
    for (var at of [...node.attributes]) {
      var name = at.name.toLowerCase(), value = at.value;
      var address = value.replace(/[\s\u0000-\u001f]+/g, "").toLowerCase();
      if (/^(on|srcdoc$|formaction$|action$)/.test(name)) {
        node.removeAttribute(at.name);
      } else if (/^(javascript|vbscript|data):/.test(address) && !(name === "src" && /^data:image\//.test(address))) {
        if (name === "href" && MENU_JUMP.test(value)) continue;
        if (name === "href" && /^javascript:(;|void\(0\);?)?$/.test(address)) node.setAttribute("href", "#");
        else node.removeAttribute(at.name);
      }
    }
    if (tag === "font") fixFont(node);
    // A picture the author gave no text: none when marked as decoration, else its title or the
    // name of its file.
    if (tag === "img" && !node.hasAttribute("alt")) node.alt = node.matches("[aria-hidden=true],[role=presentation],[role=none]") ? "" :
      node.title || (node.getAttribute("src") || "").split(/[?#]/)[0].split("/").pop().replace(/\.\w+$/, "").replace(/_+/g, " ");
    if (tag === "a" && !/^\s*(#|javascript:|$)/i.test(node.getAttribute("href") || "")) {
      ui.set(node, { target: "_blank", rel: "noopener" });
    }
  }
  return root;
};

function fixFont(node) {
  var size = parseFloat(node.getAttribute("size"));
  if (size > 7) {
    node.removeAttribute("size");
    node.style.fontSize = (size / 12).toFixed(3).replace(/\.?0+$/, "") + "em";
  }
  var face = node.getAttribute("face");
  if (face) {
    node.removeAttribute("face");
    node.style.fontFamily = `"${face.replace(/"/g, "")}", var(--kib-font)`;
  }
}

ui.image = (src, alt, cls) => {
  if (!src) return null;
  var fig = ui.el("figure", classes("kib-figure", cls));
  fig.appendChild(ui.el("img", "", "", { src, alt: K.decode(alt || ""), decoding: "async" })).addEventListener("error", () => {
    fig.classList.add("kib-missing");
    fig.setAttribute("data-missing", src.split("/").pop());
  });
  return fig;
};

// label is shown beside the player; name, when given, only tells a screen reader which sound it is.
ui.audio = (src, label, name) => {
  if (!src) return null;
  var wrap = ui.el("div", "kib-audio");
  if (label) wrap.appendChild(ui.el("span", "kib-audio-label", label));
  wrap.appendChild(ui.el("audio", "", "", { controls: "", preload: "none", src,
    "aria-label": K.plain(name || label || K.t("sound")) }));
  return wrap;
};

ui.video = src => ui.el("video", "kib-video", "", { controls: "", preload: "metadata", src });

ui.media = (src, alt, cls) => {
  switch (K.mediaKind(src)) {
  case "image": return ui.image(src, alt, cls);
  case "sound": return ui.audio(src, "", alt);
  case "video": return ui.video(src);
  case "": return null;
  default: return ui.link(src, src.split("/").pop(), "kib-file");
  }
};

ui.link = (href, text, cls) => ui.el("a", cls, text, { href, target: "_blank", rel: "noopener" });

// Pressed while it plays.
ui.playPause = (audio, b, onState) => {
  var state = () => {
    b.setAttribute("aria-pressed", String(!audio.paused));
    onState?.(!audio.paused);
  };
  b.addEventListener("click", () => audio.paused ? ui.play(audio) : audio.pause());
  audio.onplay = audio.onpause = state;
  state();
  return b;
};

// Browsers refuse to play before the reader has acted on the page: no fault.
ui.play = media => {
  var p = media.play();
  p?.catch?.(() => {});
};

ui.heading = text => ui.el("h3", "kib-subhead", text);

ui.chips = (words, cls) => {
  var box = ui.el("div", classes("kib-chips", cls));
  words.forEach(w => {
    if (w !== "" && w != null) box.appendChild(ui.el("span", "kib-chip", w));
  });
  return box;
};

ui.grid = cls => ui.el("div", classes("kib-grid", cls));

ui.card = (media, caption, cls) => {
  var card = ui.el("div", classes("kib-card", cls));
  ui.add(card, media);
  if (caption != null && caption !== "") card.appendChild(ui.el("div", "kib-caption", caption));
  return card;
};

ui.cardGrid = (items, cls) => {
  var grid = ui.grid(cls || "kib-cards");
  items.forEach(c => ui.add(grid, c));
  return grid;
};

ui.fragment = (page, box, keepEmbeds) => {
  var f = page.fragment;
  if (!f) return null;
  ui.clean(f, keepEmbeds);
  box.appendChild(f);
  return f;
};

ui.colours = (node, props) => {
  var bg = K.colour(props.cfondo), fg = K.colour(props.ctexto);
  if (bg) {
    node.style.backgroundColor = bg;
    node.classList.add("kib-coloured");
  }
  if (fg) node.style.color = fg;
};

ui.note = text => ui.el("p", "kib-note", text);

ui.button = (label, onclick, cls) => {
  var b = ui.el("button", classes("kib-button", cls), label, { type: "button" });
  if (onclick) b.addEventListener("click", onclick);
  return b;
};

// Editor pixels scaled down to the width available, never up.
ui.stage = (width, height) => {
  var outer = ui.el("div", "kib-stage"), inner = outer.inner = outer.appendChild(ui.el("div", "kib-stage-inner"));
  function fit() {
    var scale = Math.min(1, (outer.clientWidth || width) / width);
    inner.style.transform = scale < 1 ? `scale(${scale})` : "";
    outer.style.height = Math.ceil(height * scale) + "px";
  }
  // Grows for a picture whose size is known once loaded.
  outer.grow = (w, h) => {
    width = Math.max(width, w);
    height = Math.max(height, h);
    inner.style.width = width + "px";
    inner.style.height = height + "px";
    fit();
  };
  outer.grow(0, 0);
  new ResizeObserver(fit).observe(outer);
  return outer;
};

ui.place = (node, x, y) => {
  Object.assign(node.style, { position: "absolute", left: `${parseInt(x, 10) || 0}px`, top: `${parseInt(y, 10) || 0}px` });
  return node;
};

K.ui = ui;
})(KIB);
