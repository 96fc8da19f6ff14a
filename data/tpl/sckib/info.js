/* Information pages, seen, not scored: picture and text, links, galleries, the menu page,
  panel, text and scheme. */
(K => {
"use strict";
var ui = K.ui;

// Children placed in editor pixels give their container no height.
function fitHeight(container) {
  function fit() {
    var bottom = 0;
    for (var c of container.children) {
      if (getComputedStyle(c).position !== "absolute") continue;
      bottom = Math.max(bottom, c.offsetTop + c.offsetHeight);
    }
    container.style.minHeight = bottom ? `${bottom + 16}px` : "";
  }
  container.querySelectorAll("img").forEach(img => img.addEventListener("load", fit));
  new ResizeObserver(fit).observe(container);
  requestAnimationFrame(fit);
}

// Named by its caption, else by its place: "Enlarge: Picture 3" opens the dialog "Picture 3".
function zoomable(thumb, big, caption, i) {
  var name = K.plain(caption) || ui.tr("picture", i + 1), fig = ui.media(thumb, name);
  if (!fig || K.mediaKind(thumb) !== "image") return fig;
  var b = ui.el("button", "kib-zoom", "", { type: "button", "aria-label": `${K.t("enlarge")}: ${name}` });
  b.appendChild(fig);
  b.addEventListener("click", () => K.view.lightbox(big || thumb, name));
  return b;
}

K.register("imaxetexto", {
  types: [2], activity: false, ownsImage: true,
  render(box, p, page) {
    var f = ui.fragment(page, box);
    var stage = f?.querySelector(".cltexto-b");
    if (stage) fitHeight(stage);
    else if (p.imaxe) box.appendChild(ui.media(p.imaxe, p.altim));
  }
});

K.register("liga", {
  types: [9, 28], activity: false,
  render(box, p) {
    if (p.texto) box.appendChild(ui.text(p.texto));
    ui.add(box, ui.media(p.forma, ""));
    var targets = K.list(p.ir), list = box.appendChild(ui.el("div", "kib-links"));
    K.list(p.liga).forEach((t, i) => {
      list.appendChild(ui.button(t, () => K.salto(targets[i]), "kib-link-button"));
    });
  }
});

// parts(fields, i) gives item i's media, caption and sound; its sound is named after it.
function gallery(box, p, cls, parts) {
  box.appendChild(ui.cardGrid(K.list(p.etiquetas).map((item, i) => {
    var f = parts(K.fields(item), i), card = ui.card(f[0], f[1], cls);
    ui.add(card, ui.audio(f[2], "", f[1] ? `${K.t("sound")}: ${K.plain(f[1])}` : ui.tr("soundN", i + 1)));
    return card;
  }), "kib-cards kib-gallery-grid"));
}

// Items are "thumbnail||big picture||sound||caption".
K.register("galeriaimx", {
  types: [12], activity: false,
  render(box, p) {
    gallery(box, p, `kib-gallery${p.ctapa === "0" ? " kib-plain" : ""}`,
      (f, i) => [zoomable(f[0], f[1], f[3], i), f[3], f[2]]);
  }
});

// Tabs: the panels leave the list (a tab list holds tabs only); arrows, Home and End choose.
K.register("menu", {
  types: [15], activity: false,
  render(box, p, page) {
    var list = ui.fragment(page, box)?.querySelector(".clmenu-tab"), id = `kib-tab-${page.index}-`;
    if (!list) return;
    var tabs = [...list.querySelectorAll(".clmenu-bottab")], panels = tabs.map((tab, k) => {
      ui.set(tab.parentNode, { role: "presentation" });
      tab.removeAttribute("href");
      ui.set(tab, { role: "tab", id: id + k, "aria-controls": id + k + "p" }).onclick = () => select(k);
      return list.parentNode.appendChild(ui.set(tab.nextElementSibling, { role: "tabpanel", id: id + k + "p", "aria-labelledby": id + k, tabindex: 0 }));
    });
    var bg = K.colour(p.cfondo), fg = K.colour(p.ctexto);
    if (bg) list.style.setProperty("--kib-tab", bg);
    if (fg) list.style.setProperty("--kib-tab-text", fg);
    ui.set(list, { role: "tablist" });
    function select(k, focus) {
      tabs.forEach((t, j) => ui.set(t, { "aria-selected": j === k, tabindex: j === k ? 0 : -1 }));
      panels.forEach((c, j) => { c.hidden = j !== k; });
      if (focus) tabs[k].focus();
    }
    list.onkeydown = e => {
      var k = tabs.indexOf(e.target), n = tabs.length;
      var to = { ArrowDown: k + 1, ArrowRight: k + 1, ArrowUp: k - 1, ArrowLeft: k - 1, Home: 0, End: n - 1 }[e.key];
      if (k < 0 || to == null) return;
      e.preventDefault();
      select((to + n) % n, true);
    };
    if (tabs.length) select(0);
  }
});

// Items are "sound||picture||caption".
K.register("galeriasons", {
  types: [21], activity: false,
  render(box, p) {
    gallery(box, p, "kib-gallery", (f, i) => [ui.media(f[1], f[2] || ui.tr("picture", i + 1)), f[2], f[0]]);
  }
});

K.register("paneldeb", {
  types: [27], activity: false,
  render(box, p) {
    var cells = K.list(p.etiquetas).map((src, i) => ui.card(zoomable(src, src, "", i), null, "kib-panel-cell"));
    box.appendChild(ui.cardGrid(cells, "kib-cards kib-panel"));
  }
});

K.register("texto", {
  types: [29], activity: false,
  render(box, p) {
    var text = ui.rich(p.texto, "kib-textbox");
    var size = parseInt(p.forma, 10);
    if (size > 6 && size < 100) text.style.fontSize = size + "px";
    ui.colours(text, p);
    box.appendChild(text);
  }
});

// One node per line; leading spaces, tabs or dashes tell how deep a node sits.
K.register("esquema", {
  types: [42], activity: false,
  render(box, p) {
    var lines = String(p.texto || "").split(/<\/?br\s*\/?>|\n|\|/i);
    var root = ui.el("ul", "kib-scheme"), stack = [{ depth: -1, list: root }];
    lines.forEach(line => {
      var plain = K.decode(line.replace(/<[^>]*>/g, "")).replace(/\t/g, "    ");
      if (!plain.trim()) return;
      var lead = /^[\s\-–·*>]*/.exec(plain)[0];
      var depth = Math.floor(lead.replace(/[^\s]/g, "  ").length / 2);
      while (stack.length > 1 && stack[stack.length - 1].depth >= depth) stack.pop();
      var parent = stack[stack.length - 1];
      var li = parent.list.appendChild(ui.el("li"));
      li.appendChild(ui.el("span", "kib-scheme-node", plain.substr(lead.length)));
      stack.push({ depth, list: li.appendChild(ui.el("ul")) });
    });
    root.querySelectorAll("ul").forEach(u => {
      if (!u.children.length) u.remove();
    });
    box.appendChild(root);
  }
});
})(KIB);
